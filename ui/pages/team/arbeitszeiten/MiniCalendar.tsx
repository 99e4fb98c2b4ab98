import {
  addDays,
  addMonths,
  endOfMonth,
  endOfWeek,
  format,
  getISOWeek,
  isSameDay,
  isSameMonth,
  startOfMonth,
  startOfWeek,
} from "date-fns";
import { ChevronLeft, ChevronRight } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { monthGrid } from "../../../core/format/calendarMonth";
import { toDay } from "../../../core/format/dates";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";

const monday = { weekStartsOn: 1 } as const;
const dayKeys = [
  "einstellungen.dayMon",
  "einstellungen.dayTue",
  "einstellungen.dayWed",
  "einstellungen.dayThu",
  "einstellungen.dayFri",
  "einstellungen.daySat",
  "einstellungen.daySun",
] as const;

/** Weeks of a month as rows; a click on a row shows that week. */
export function MiniCalendar({
  shownMonday,
  onPick,
  onClose,
}: {
  shownMonday: Date;
  onPick: (monday: Date) => void;
  onClose: () => void;
}) {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const [month, setMonth] = useState(() => startOfMonth(shownMonday));
  const ref = useRef<HTMLDivElement>(null);
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const onDown = (event: PointerEvent) => !ref.current?.contains(event.target as Node) && close.current();
    document.addEventListener("pointerdown", onDown);
    return () => document.removeEventListener("pointerdown", onDown);
  }, []);
  const weeks: Date[] = [];
  for (let w = startOfWeek(month, monday); w <= endOfWeek(endOfMonth(month), monday); w = addDays(w, 7)) weeks.push(w);
  const today = todayIn(zone);
  return (
    <div
      ref={ref}
      className="absolute top-10 left-0 z-30 w-80 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-3 shadow-[var(--shadow-lg)]"
    >
      <div className="mb-2 flex items-center justify-between">
        <button type="button" onClick={() => setMonth((m) => addMonths(m, -1))} aria-label="‹">
          <ChevronLeft size={16} />
        </button>
        <span className="text-sm font-semibold">{monthGrid(toDay(month).slice(0, 7), locale).title}</span>
        <button type="button" onClick={() => setMonth((m) => addMonths(m, 1))} aria-label="›">
          <ChevronRight size={16} />
        </button>
      </div>
      <table className="w-full text-center text-xs">
        <thead>
          <tr className="text-[var(--text-muted)]">
            <th>{t("arbeitszeiten.miniCal.weekAbbrev")}</th>
            {dayKeys.map((k) => (
              <th key={k}>{t(k)}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {weeks.map((w) => (
            <tr
              key={w.toISOString()}
              className={`cursor-pointer ${isSameDay(w, shownMonday) ? "bg-[var(--coral)] text-white" : "hover:bg-[var(--bg-card-hover)]"}`}
              onClick={() => onPick(w)}
            >
              <td className="py-1 font-semibold">{getISOWeek(w)}</td>
              {Array.from({ length: 7 }, (_, i) => addDays(w, i)).map((d) => (
                <td key={d.toISOString()} className={`py-1 ${isSameMonth(d, month) ? "" : "opacity-30"}`}>
                  <span className={toDay(d) === today ? "rounded-full border border-[var(--coral)] px-1" : ""}>
                    {format(d, "d")}
                  </span>
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
