import { ChevronLeft, ChevronRight } from "lucide-react";
import { useState } from "react";
import { today } from "../../../core/format/dates";
import { monthGrid, shiftMonth } from "../../../core/format/calendarMonth";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useReservationContext } from "../ReservationProvider";
import { useReservationsMonth } from "../queries";
import { countsByDay, pillTone, type PillTone } from "./dayList";

const pillLooks: Record<PillTone, string> = {
  green: "bg-green-100 text-green-800",
  amber: "bg-amber-100 text-amber-800",
  red: "bg-red-100 text-red-700",
};

/** A month of days with their number of reservations; choosing a day shows it below. */
export function MonthCalendar() {
  const { t, locale } = useI18n();
  const { selectedDate, setSelectedDate } = useReservationContext();
  const [month, setMonth] = useState(() => today().slice(0, 7));
  const grid = monthGrid(month, locale);
  const query = useReservationsMonth(`${month}-01`, lastDayOf(month), true);
  const counts = countsByDay(query.data?.reservations ?? []);
  const now = today();
  return (
    <section
      className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-3"
      data-testid="month-calendar"
    >
      <header className="mb-2 flex items-center justify-between">
        <button
          type="button"
          aria-label={t("field.previousMonth")}
          onClick={() => setMonth(shiftMonth(month, -1))}
          className="rounded p-1 hover:bg-[var(--bg-card-hover)]"
        >
          <ChevronLeft size={16} />
        </button>
        <h2 className="font-semibold">{grid.title}</h2>
        <button
          type="button"
          aria-label={t("field.nextMonth")}
          onClick={() => setMonth(shiftMonth(month, 1))}
          className="rounded p-1 hover:bg-[var(--bg-card-hover)]"
        >
          <ChevronRight size={16} />
        </button>
      </header>
      <div className="grid grid-cols-7 gap-1 text-center text-xs">
        {grid.weekdays.map((name) => (
          <span key={name} className="py-1 text-[var(--text-muted)]">
            {name}
          </span>
        ))}
        {grid.days.map(({ day, label, name, inMonth }) => {
          const count = counts.get(day) ?? 0;
          const tone = pillTone(count);
          const selected = day === selectedDate;
          return (
            <button
              key={day}
              type="button"
              aria-label={name}
              aria-pressed={selected}
              onClick={() => setSelectedDate(day)}
              className={`flex h-12 flex-col items-center justify-start gap-0.5 rounded-[var(--radius-sm)] pt-1 ${
                inMonth ? "" : "opacity-30"
              } ${selected ? "bg-[var(--coral-light)] ring-2 ring-[var(--coral)]" : day === now ? "ring-1 ring-[var(--border-strong)]" : "hover:bg-[var(--bg-card-hover)]"}`}
            >
              <span>{label}</span>
              {tone && (
                <span className={`rounded-full px-1.5 text-[10px] font-semibold ${pillLooks[tone]}`}>{count}</span>
              )}
            </button>
          );
        })}
      </div>
    </section>
  );
}

function lastDayOf(month: string): string {
  const [year, monthNumber] = month.split("-").map(Number) as [number, number];
  return `${month}-${String(new Date(Date.UTC(year, monthNumber, 0)).getUTCDate()).padStart(2, "0")}`;
}
