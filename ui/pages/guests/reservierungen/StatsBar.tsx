import type { MessageKey } from "../../../core/i18n/keys";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useReservationDashboard } from "../queries";

/** Today's figures; regulars and waiting bookings stand out when there are any. */
export function StatsBar() {
  const { t } = useI18n();
  const stats = useReservationDashboard().data?.todays_stats;
  if (!stats) return null;
  const cells: { label: MessageKey; value: number; tint?: string }[] = [
    { label: "reservierungenPage.statReservations", value: stats.reservation_count },
    { label: "reservierungenPage.statGuests", value: stats.guest_count },
    { label: "reservierungenPage.statRegulars", value: stats.stammkunden_count, tint: "text-violet-700" },
    { label: "reservierungenPage.statPending", value: stats.pending_count, tint: "text-[#F5A623]" },
  ];
  return (
    <div className="grid grid-cols-4 gap-2" data-testid="stats-bar">
      {cells.map(({ label, value, tint }) => (
        <div
          key={label}
          className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-center"
        >
          <div className={`text-xl font-bold tabular-nums ${value > 0 && tint ? tint : ""}`}>{value}</div>
          <div className="text-xs text-[var(--text-secondary)]">{t(label)}</div>
        </div>
      ))}
    </div>
  );
}
