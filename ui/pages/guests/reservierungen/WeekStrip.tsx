import { Lock, MoreHorizontal } from "lucide-react";
import { useState } from "react";
import { ErrorState } from "../../../core/components/ErrorState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useReservationContext } from "../ReservationProvider";
import type { StripDay } from "../records";
import { useReservationDashboard } from "../queries";
import { DayOptionsMenu } from "./DayOptionsMenu";
import { guestBarPercent, stripLabel } from "./dayList";

/** The week's days with their guests; rest days and locked days stand apart and cannot be chosen. */
export function WeekStrip() {
  const { t } = useI18n();
  const dashboard = useReservationDashboard();
  if (dashboard.isLoading) {
    return (
      <div className="grid grid-cols-7 gap-2" aria-busy="true">
        {Array.from({ length: 7 }, (_, i) => (
          <div key={i} className="skeleton h-20 rounded-[var(--radius-md)]" />
        ))}
      </div>
    );
  }
  if (dashboard.error) {
    return (
      <ErrorState
        variant="inline"
        error={dashboard.error}
        title={t("reservierungenPage.dashboardError")}
        onRetry={() => void dashboard.refetch()}
        retrying={dashboard.isFetching}
      />
    );
  }
  const days = dashboard.data?.weekly_strip ?? [];
  if (days.length === 0) {
    return <p className="text-sm text-[var(--text-muted)]">{t("reservierungenPage.weekStripUnavailable")}</p>;
  }
  return (
    <div className="grid grid-cols-7 gap-2" data-testid="week-strip">
      {days.map((day) => (
        <DayTile key={day.date} day={day} />
      ))}
    </div>
  );
}

function DayTile({ day }: { day: StripDay }) {
  const { t, locale } = useI18n();
  const { selectedDate, setSelectedDate } = useReservationContext();
  const [menuOpen, setMenuOpen] = useState(false);
  const label = stripLabel(day.day_abbr, day.date, locale);
  const base = "relative flex h-20 flex-col items-center justify-center gap-1 rounded-[var(--radius-md)] text-sm";

  if (day.day_status !== "open") {
    const rest = day.day_status === "ruhetag";
    return (
      <div
        className={`${base} ${rest ? "bg-sky-100 text-sky-800" : "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]"}`}
        data-testid={`strip-${day.date}`}
        data-status={day.day_status}
      >
        <span className="font-semibold">{label}</span>
        <span className="flex items-center gap-1 text-xs">
          {!rest && <Lock size={12} aria-hidden="true" />}
          {rest ? t("guests.restDay") : t("guests.locked")}
        </span>
      </div>
    );
  }
  const selected = day.date === selectedDate;
  const look = day.is_today
    ? "scale-[1.03] bg-[var(--coral)] text-white"
    : `bg-[var(--bg-card)] ${selected ? "ring-2 ring-[var(--coral)]" : "border border-[var(--border)]"}`;
  return (
    <div
      className="group relative"
      data-testid={`strip-${day.date}`}
      data-status="open"
      data-today={day.is_today || undefined}
    >
      <button
        type="button"
        onClick={() => setSelectedDate(day.date)}
        aria-pressed={selected}
        className={`${base} w-full ${look}`}
      >
        <span className="font-semibold">{label}</span>
        <span className="text-xl leading-none font-bold tabular-nums">{day.guest_count}</span>
        <span className="h-1 w-3/4 overflow-hidden rounded-full bg-black/10">
          <span
            className={`block h-full rounded-full ${day.is_today ? "bg-white" : "bg-[var(--coral)]"}`}
            style={{ width: `${guestBarPercent(day.guest_count)}%` }}
          />
        </span>
      </button>
      <button
        type="button"
        aria-label={t("guests.dayOptions")}
        onClick={() => setMenuOpen((open) => !open)}
        className={`absolute top-1 right-1 rounded p-0.5 opacity-0 group-hover:opacity-100 focus:opacity-100 ${
          day.is_today ? "text-white hover:bg-white/20" : "hover:bg-[var(--bg-card-hover)]"
        } ${menuOpen ? "opacity-100" : ""}`}
        data-testid={`day-options-${day.date}`}
      >
        <MoreHorizontal size={14} />
      </button>
      {menuOpen && <DayOptionsMenu date={day.date} onClose={() => setMenuOpen(false)} />}
    </div>
  );
}
