import { ChevronLeft, ChevronRight, Plus, Wand2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { areaFilters, MAX_DAYS, MIN_DAYS, type AreaFilter } from "./grid";

export type PlanView = "week" | "month";

interface Props {
  view: PlanView;
  onView: (view: PlanView) => void;
  subtitle: string;
  periodLabel: string;
  onPrevious: () => void;
  onNext: () => void;
  dayCount: number;
  onFewer: () => void;
  onMore: () => void;
  availability: boolean;
  onAvailability: (on: boolean) => void;
  filter: AreaFilter;
  onFilter: (filter: AreaFilter) => void;
  onAdd: () => void;
}

const filterLabelKeys = {
  Alle: "common.all",
  Bar: "schichtplan.bereichBar",
  Service: "schichtplan.bereichService",
  Küche: "schichtplan.bereichKueche",
  Garderobe: "schichtplan.bereichGarderobe",
} as const;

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
  const current = areaFilters.find((f) => f.value === props.filter)!;
  const segment = (active: boolean) =>
    `px-3 py-1.5 text-sm font-medium ${active ? "bg-[var(--coral)] text-white" : "hover:bg-[var(--bg-card-hover)]"}`;
  const arrow =
    "inline-flex h-8 w-8 items-center justify-center rounded-[var(--radius-sm)] border border-[var(--border)] hover:bg-[var(--bg-card-hover)] disabled:opacity-40";

  return (
    <div className="flex flex-wrap items-center gap-3">
      <div className="mr-auto">
        <h1 className="font-[var(--font-display)] text-2xl font-bold">{t("schichtplan.title")}</h1>
        <p className="text-sm text-[var(--text-secondary)]">{props.subtitle}</p>
      </div>
      <div className="flex items-center gap-2">
        <button type="button" className={arrow} onClick={props.onPrevious} aria-label="‹" data-testid="period-previous">
          <ChevronLeft size={16} className="rtl:rotate-180" />
        </button>
        <span className="min-w-[10rem] text-center text-sm font-semibold" data-testid="period-label">
          {props.periodLabel}
        </span>
        <button type="button" className={arrow} onClick={props.onNext} aria-label="›" data-testid="period-next">
          <ChevronRight size={16} className="rtl:rotate-180" />
        </button>
      </div>
      <div className="flex overflow-hidden rounded-[var(--radius-sm)] border border-[var(--border)]">
        <button type="button" className={segment(props.view === "week")} onClick={() => props.onView("week")}>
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
      <button
        type="button"
        className={buttonSecondary}
        onClick={() => navigate("/dashboard/diese-woche?tab=personalplanung")}
      >
        <Wand2 size={14} /> {t("schichtplan.autoFill")}
      </button>
      {props.view === "week" && (
        <div className="relative" ref={filterRef}>
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => setFilterOpen((o) => !o)}
            data-testid="area-filter"
          >
            <span className="h-2.5 w-2.5 rounded-full" style={{ background: current.colour }} />
            {t(filterLabelKeys[current.value])}
          </button>
          {filterOpen && (
            <ul className="absolute right-0 z-30 mt-1 w-40 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] py-1 shadow-[var(--shadow-md)]">
              {areaFilters.map((f) => (
                <li key={f.value}>
                  <button
                    type="button"
                    className="flex w-full items-center gap-2 px-3 py-1.5 text-left text-sm hover:bg-[var(--bg-card-hover)]"
                    onClick={() => {
                      props.onFilter(f.value);
                      setFilterOpen(false);
                    }}
                  >
                    <span className="h-2.5 w-2.5 rounded-full" style={{ background: f.colour }} />
                    {t(filterLabelKeys[f.value])}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
      <button type="button" className={buttonPrimary} onClick={props.onAdd} data-testid="add-shift">
        <Plus size={16} /> {t("schichtplan.addShiftButton")}
      </button>
    </div>
  );
}
