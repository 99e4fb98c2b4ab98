import { MoreHorizontal } from "lucide-react";
import { useEffect, useMemo, useRef, useState } from "react";
import { ErrorState } from "../../../core/components/ErrorState";
import { venueDisplayName } from "../../../core/data/normalisers";
import { useShiftsWeek, useStaffList, useVenueSettings } from "../../../core/data/sharedQueries";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { toDay } from "../../../core/format/dates";
import { useWeekNavigation } from "../../../core/format/useWeekNavigation";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { WorkingTimeRow } from "../api";
import { AddShiftModal } from "../create/AddShiftModal";
import { hhmm } from "../durations";
import { usePendingCorrections, usePendingReview, useWorkingTime } from "../queries";
import { AllTab } from "./AllTab";
import { KorrekturenTab } from "./KorrekturenTab";
import { PrintSheet } from "./PrintSheet";
import { StempeluhrTab } from "./StempeluhrTab";
import { WeekToolbar } from "./WeekToolbar";
import { ZeitfreigabeTab } from "./ZeitfreigabeTab";
import { filterRows, footerFigures, nameBook, type RowFilter } from "./rows";
import { useExports } from "./useExports";

type Tab = "all" | "zeitfreigabe" | "korrekturen" | "stempeluhr";
const tabs: [
  Tab,
  (
    | "arbeitszeiten.tabs.all"
    | "arbeitszeiten.tabs.zeitfreigabe"
    | "arbeitszeiten.tabs.korrekturen"
    | "arbeitszeiten.tabs.stempeluhr"
  ),
][] = [
  ["all", "arbeitszeiten.tabs.all"],
  ["zeitfreigabe", "arbeitszeiten.tabs.zeitfreigabe"],
  ["korrekturen", "arbeitszeiten.tabs.korrekturen"],
  ["stempeluhr", "arbeitszeiten.tabs.stempeluhr"],
];

export default function ArbeitszeitenPage() {
  const { t } = useI18n();
  const week = useWeekNavigation();
  const [tab, setTab] = useState<Tab>("all");
  const [filter, setFilter] = useState<RowFilter>({ search: "", statuses: [], areas: [] });
  const [adding, setAdding] = useState(false);
  const [menu, setMenu] = useState(false);
  const menuRef = useRef<HTMLDivElement>(null);

  const from = toDay(week.weekStart);
  const to = toDay(week.weekEnd);
  const workingTime = useWorkingTime(from, to);
  const shifts = useShiftsWeek(from, to);
  const staffQuery = useStaffList();
  const venue = useVenueSettings();
  const clock = useVenueClock();
  // Both waiting lists load with the page, whatever tab shows, for the counts on the tabs.
  const pendingReview = usePendingReview();
  const pendingCorrections = usePendingCorrections();
  const staff = useMemo(() => staffQuery.data ?? [], [staffQuery.data]);
  const names = useMemo(() => nameBook(staff), [staff]);

  // The planned shifts stand in for a week that has no working-time rows yet.
  const source = useMemo<WorkingTimeRow[]>(() => {
    const rows = workingTime.data?.rows ?? [];
    return rows.length > 0 ? rows : (shifts.data ?? []);
  }, [workingTime.data, shifts.data]);
  const rows = useMemo(() => filterRows(source, filter, names), [source, filter, names]);
  const usesWorkingTime = (workingTime.data?.rows.length ?? 0) > 0;
  const footer = footerFigures(rows, usesWorkingTime ? workingTime.data?.total_staff : undefined);
  const venueName = venueDisplayName(venue.data, t("dashboard.venueNamePlaceholder"));
  const exports = useExports(week.weekStart, week.weekEnd, rows, names, clock.zone);
  const counts: Partial<Record<Tab, number>> = {
    all: source.length,
    zeitfreigabe: pendingReview.data?.pending_count,
    korrekturen: pendingCorrections.data?.pending_count,
  };
  const loading = staffQuery.isLoading || (workingTime.isLoading && shifts.isLoading);
  const loadError = workingTime.error ?? (usesWorkingTime ? null : shifts.error);

  useEffect(() => {
    if (!menu) return;
    const onDown = (event: PointerEvent) => !menuRef.current?.contains(event.target as Node) && setMenu(false);
    document.addEventListener("pointerdown", onDown);
    return () => document.removeEventListener("pointerdown", onDown);
  }, [menu]);

  const choose = (action: () => void | Promise<void>) => () => {
    setMenu(false);
    void action();
  };

  return (
    <div className="flex flex-col gap-4" data-testid="arbeitszeiten-page">
      <nav className="flex flex-wrap gap-1 border-b border-[var(--border)]" role="tablist">
        {tabs.map(([id, key]) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={tab === id}
            className={`border-b-2 px-4 py-2 text-sm font-medium ${tab === id ? "border-[var(--coral)] text-[var(--coral)]" : "border-transparent text-[var(--text-secondary)]"}`}
            onClick={() => setTab(id)}
          >
            {t(key)}
            {(counts[id] ?? 0) > 0 && (
              <span
                className={`ml-2 rounded-full px-1.5 py-0.5 text-xs font-semibold ${tab === id ? "bg-[var(--coral)] text-white" : "bg-[var(--status-neutral-bg)] text-[var(--text-secondary)]"}`}
                data-testid={`tab-count-${id}`}
              >
                {counts[id]}
              </span>
            )}
          </button>
        ))}
      </nav>
      {(tab === "all" || tab === "zeitfreigabe") && (
        <WeekToolbar week={week} filter={filter} onFilter={setFilter} onAdd={() => setAdding(true)} />
      )}
      <section className="min-w-0 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-2">
        {tab === "all" &&
          (loadError ? (
            <ErrorState
              error={loadError}
              onRetry={() => void workingTime.refetch()}
              retrying={workingTime.isFetching}
            />
          ) : (
            <AllTab rows={rows} names={names} loading={loading} clock={clock} />
          ))}
        {tab === "zeitfreigabe" && <ZeitfreigabeTab />}
        {tab === "korrekturen" && <KorrekturenTab />}
        {tab === "stempeluhr" && <StempeluhrTab staff={staff} />}
      </section>

      {/* In the page's flow, held at the window's foot while the list scrolls: it never covers the
          list's last rows or its scroll bar. */}
      <div
        className="sticky bottom-4 z-30 flex items-center gap-4 self-center rounded-full border border-white/15 bg-[#1A1A2E] px-5 py-2 text-sm text-white shadow-[var(--shadow-lg)]"
        data-testid="hours-footer"
      >
        <span>{t("arbeitszeiten.footer.shiftsCount", { count: footer.shifts })}</span>
        <span>
          {t("arbeitszeiten.footer.hours")} <strong className="font-mono">{hhmm(footer.minutes)}</strong>
        </span>
        <span>{t("arbeitszeiten.footer.staffCount", { count: footer.staff })}</span>
        <div className="relative" ref={menuRef}>
          <button
            type="button"
            className="rounded-full p-1 hover:bg-white/10"
            onClick={() => setMenu((m) => !m)}
            aria-label={t("common.export")}
            data-testid="export-menu"
          >
            <MoreHorizontal size={18} />
          </button>
          {menu && (
            <ul className="absolute right-0 bottom-10 w-64 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] py-1 text-[var(--text-primary)] shadow-[var(--shadow-lg)]">
              {(
                [
                  ["arbeitszeiten.export.csv", exports.csv],
                  ["arbeitszeiten.export.lohn", exports.lohn],
                  ["arbeitszeiten.export.pdf", exports.pdf],
                ] as const
              ).map(([key, action]) => (
                <li key={key}>
                  <button
                    type="button"
                    className="w-full px-3 py-2 text-left text-sm hover:bg-[var(--bg-card-hover)]"
                    onClick={choose(action)}
                  >
                    {t(key)}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      </div>
      <AddShiftModal open={adding} onClose={() => setAdding(false)} />
      <PrintSheet
        rows={rows}
        names={names}
        clock={clock}
        venueName={venueName}
        weekNumber={week.weekNumber}
        from={from}
        to={to}
        totals={footer}
      />
    </div>
  );
}
