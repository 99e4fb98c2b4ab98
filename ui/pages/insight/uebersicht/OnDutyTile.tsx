import { RefreshCw } from "lucide-react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { Card, Placeholders } from "../Card";
import { useActiveClock, useNoShows } from "../queries";
import type { DaySummary } from "../records";
import { dutyDuration, emptyOnDutyKey, minutesOnDuty, shiftTone, type ShiftTone } from "../rules";
import type { Source } from "../source";

const toneClass: Record<ShiftTone, string> = {
  bar: "bg-[#E8736C]/15 text-[#c2514a] dark:text-[#f5a29d]",
  service: "bg-blue-500/15 text-blue-700 dark:text-blue-300",
  door: "bg-amber-500/15 text-amber-700 dark:text-amber-300",
  dj: "bg-purple-500/15 text-purple-700 dark:text-purple-300",
  neutral: "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]",
};

function Chip({ type, text }: { type: string | null; text: string }) {
  return <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${toneClass[shiftTone(type)]}`}>{text}</span>;
}

interface Props {
  summary: Source<DaySummary>;
  now: Date;
  hour: number;
}

export function OnDutyTile({ summary, now, hour }: Props) {
  const { t } = useI18n();
  const active = useActiveClock();
  const overdue = useNoShows();
  const totalStaff = summary.data?.total_staff ?? null;
  const count = active.data?.active_count ?? 0;

  const badge = active.isError ? (
    <button
      type="button"
      onClick={() => void active.refetch()}
      disabled={active.isFetching}
      className="inline-flex items-center gap-1 rounded-[var(--radius-sm)] border border-[var(--border-strong)] px-2 py-0.5 text-xs hover:bg-[var(--bg-card-hover)]"
    >
      <RefreshCw size={12} className={active.isFetching ? "animate-spin" : ""} />
      {t("dashboard.activeStaffRetry")}
    </button>
  ) : active.data ? (
    <span className="rounded-full bg-[var(--status-free-bg)] px-2 py-0.5 text-xs font-medium text-[var(--status-free-text)]">
      {totalStaff === null
        ? t("dashboard.activeCount", { count })
        : t("dashboard.activeOfTotal", { active: count, total: totalStaff })}
    </span>
  ) : null;

  return (
    <Card title={t("dashboard.activeStaffTitle")} aside={badge} testId="tile-on-duty">
      {active.isLoading ? (
        <Placeholders count={3} height="h-8" />
      ) : active.isError ? (
        <p className="py-2 text-sm text-[var(--status-danger)]" role="alert">
          {t("dashboard.activeStaffLoadError")}
        </p>
      ) : (active.data?.entries.length ?? 0) === 0 ? (
        <p className="py-2 text-sm text-[var(--text-muted)]">{t(emptyOnDutyKey(hour))}</p>
      ) : (
        <ul className="flex flex-col gap-1">
          {active.data?.entries.map((entry) => (
            <li key={entry.id} className="flex items-center gap-2 py-1 text-sm">
              <span className="h-2 w-2 shrink-0 rounded-full bg-green-500" aria-hidden="true" />
              <span className="min-w-0 flex-1 truncate font-medium">{entry.staff_name}</span>
              <Chip
                type={entry.is_unplanned ? null : entry.planned_shift_type}
                text={entry.is_unplanned ? t("dashboard.unplannedShift") : (entry.planned_shift_type ?? "?")}
              />
              <span className="text-xs text-[var(--text-secondary)] tabular-nums">
                {t("dashboard.sinceDuration", { duration: dutyDuration(minutesOnDuty(entry.clock_in, now)) })}
              </span>
            </li>
          ))}
        </ul>
      )}
      {(overdue.data?.length ?? 0) > 0 && (
        <div className="mt-3 border-t border-[var(--border)] pt-3" data-testid="overdue-list">
          <h3 className="mb-1 text-xs font-semibold text-[var(--text-secondary)]">
            {t("dashboard.notClockedInHeader")}
          </h3>
          <ul className="flex flex-col gap-1">
            {overdue.data?.map((entry, index) => (
              <li key={`${entry.staff_name}-${index}`} className="flex items-center gap-2 py-1 text-sm">
                <span className="h-2 w-2 shrink-0 rounded-full bg-red-500" aria-hidden="true" />
                <span className="min-w-0 flex-1 truncate font-medium">{entry.staff_name}</span>
                <Chip type={entry.shift_type} text={`${entry.shift_type} ${entry.start_time}`} />
                <span className="text-xs font-medium text-[var(--status-danger)]">
                  {t("dashboard.minutesOverdue", { minutes: entry.minutes_late })}
                </span>
              </li>
            ))}
          </ul>
        </div>
      )}
    </Card>
  );
}
