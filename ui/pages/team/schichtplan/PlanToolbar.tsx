import { ChevronLeft, ChevronRight, Plus, Wand2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { ALL_AREAS, type AreaFilter, type PlanArea } from "./areas";
import { MAX_DAYS, MIN_DAYS } from "./grid";

export type PlanView = "week" | "month";

interface Props {
  view: PlanView;
  onView: (view: PlanView) => void;
  subtitle: string;
  periodLabel: string;
  onPrevious: () => void;
  onNext: () => void;
  /** Back to the current week or month; offered only while away from it. */
  onToday: (() => void) | undefined;
  dayCount: number;
  onFewer: () => void;
  onMore: () => void;
  availability: boolean;
  onAvailability: (on: boolean) => void;
  areas: PlanArea[];
  filter: AreaFilter;
  onFilter: (filter: AreaFilter) => void;
  canPlan: boolean;
  onAdd: () => void;
}

const allColour = "#6b7280";

export function PlanToolbar(props: Props) {
  const { t } = useI18n();
  const navigate = useNavigate();
  const [filterOpen, setFilterOpen] = useState(false);
  const filterRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!filterOpen) return;
    const onDown = (event: PointerEvent) => {
      if (!filterRef.current?.contains(event.target as Node)) setFilterOpen(false);
    };
    document.addEventListener("pointerdown", onDown);
    return () => document.removeEventListener("pointerdown", onDown);
  }, [filterOpen]);
  const options = [
    { value: ALL_AREAS, label: t("common.all"), colour: allColour },
    ...props.areas.map((a) => ({ value: a.label, label: a.label, colour: a.colour })),
  ];
  const current = options.find((o) => o.value === props.filter) ?? options[0]!;
  const segment = (active: boolean) =>
    `px-3 py-1.5 text-sm font-medium ${active ? "bg-[var(--coral)] text-white" : "hover:bg-[var(--bg-card-hover)]"}`;
  const arrow =
    "inline-flex h-8 w-8 items-center justify-center rounded-[var(--radius-sm)] border border-[var(--border)] hover:bg-[var(--bg-card-hover)] disabled:opacity-40";

  return (
    <div className="flex flex-wrap items-center gap-x-3 gap-y-2">
      <div className="mr-auto">
        <h1 className="font-[var(--font-display)] text-2xl font-bold">{t("schichtplan.title")}</h1>
        <p className="text-sm text-[var(--text-secondary)]">{props.subtitle}</p>
      </div>
      <div className="flex items-center gap-2">
        <button type="button" className={arrow} onClick={props.onPrevious} aria-label="‹" data-testid="period-previous">
          <ChevronLeft size={16} className="rtl:rotate-180" />
        </button>
        <span className="min-w-[9rem] text-center text-sm font-semibold" data-testid="period-label">
          {props.periodLabel}
        </span>
        <button type="button" className={arrow} onClick={props.onNext} aria-label="›" data-testid="period-next">
          <ChevronRight size={16} className="rtl:rotate-180" />
        </button>
        {props.onToday && (
          <button
            type="button"
            className="text-sm font-medium text-[var(--coral)] hover:underline"
            onClick={props.onToday}
            data-testid="period-today"
          >
            {t("week.today")}
          </button>
        )}
      </div>
      <div className="flex overflow-hidden rounded-[var(--radius-sm)] border border-[var(--border)]">
        <button
          type="button"
          className={segment(props.view === "week")}
          onClick={() => props.onView("week")}
          data-testid="view-week"
        >
          {t("schichtplan.viewWeek")}
        </button>
        <button
          type="button"
          className={segment(props.view === "month")}
          onClick={() => props.onView("month")}
          data-testid="view-month"
        >
          {t("schichtplan.viewMonth")}
        </button>
      </div>
      {props.view === "week" && (
        <div className="flex items-center gap-1">
          <button
            type="button"
            className={arrow}
            title={t("schichtplan.fewerDaysTitle")}
            disabled={props.dayCount <= MIN_DAYS}
            onClick={props.onFewer}
          >
            +
          </button>
          <span className="w-10 text-center text-sm font-semibold">
            {t("schichtplan.daysCountShort", { count: props.dayCount })}
          </span>
          <button
            type="button"
            className={arrow}
            title={t("schichtplan.moreDaysTitle")}
            disabled={props.dayCount >= MAX_DAYS}
            onClick={props.onMore}
          >
            −
          </button>
        </div>
      )}
      <label className="flex items-center gap-2 text-sm">
        <input
          type="checkbox"
          checked={props.availability}
          onChange={(e) => props.onAvailability(e.target.checked)}
          data-testid="availability-toggle"
        />
        {t("schichtplan.availabilityLabel")}
      </label>
      {props.canPlan && (
        <button
          type="button"
          className={buttonSecondary}
          onClick={() => navigate("/dashboard/diese-woche?tab=personalplanung")}
        >
          <Wand2 size={14} /> {t("schichtplan.autoFill")}
        </button>
      )}
      {props.view === "week" && (
        <div className="relative" ref={filterRef}>
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => setFilterOpen((o) => !o)}
            data-testid="area-filter"
          >
            <span className="h-2.5 w-2.5 rounded-full" style={{ background: current.colour }} />
            {current.label}
          </button>
          {filterOpen && (
            <ul
              className="absolute right-0 z-40 mt-1 max-h-72 w-44 overflow-y-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] py-1 shadow-[var(--shadow-md)]"
              data-testid="area-filter-options"
            >
              {options.map((o) => (
                <li key={o.value || "all"}>
                  <button
                    type="button"
                    className="flex w-full items-center gap-2 px-3 py-1.5 text-left text-sm hover:bg-[var(--bg-card-hover)]"
                    onClick={() => {
                      props.onFilter(o.value);
                      setFilterOpen(false);
                    }}
                  >
                    <span className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ background: o.colour }} />
                    {o.label}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
      {props.canPlan && (
        <button type="button" className={buttonPrimary} onClick={props.onAdd} data-testid="add-shift">
          <Plus size={16} /> {t("schichtplan.addShiftButton")}
        </button>
      )}
    </div>
  );
}
