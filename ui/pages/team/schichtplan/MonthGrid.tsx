import { useMemo } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift, StaffMember } from "../api";
import { chipTime, staffName, type DayBuckets } from "./grid";
import { usePlanDates } from "./usePlanDates";

interface Props {
  days: string[];
  today: string;
  staff: StaffMember[];
  buckets: DayBuckets;
  colourOf: (shift: Shift) => string;
  /** The signed-in person's row in a read view. */
  ownStaffId: string | undefined;
  onOpen: (shift: Shift) => void;
}

/** One dot per shift of a member and day; the month view only reads, it does not plan. */
export function MonthGrid({ days, today, staff, buckets, colourOf, ownStaffId, onOpen }: Props) {
  const { t } = useI18n();
  const dayHeader = usePlanDates();
  // One pass over the month's shifts instead of one search per cell.
  const byCell = useMemo(() => {
    const map = new Map<string, Shift[]>();
    for (const day of days) {
      for (const shift of buckets.get(day) ?? []) {
        for (const person of shift.assigned_staff ?? []) {
          const key = `${person.id}|${day}`;
          const list = map.get(key);
          if (list) list.push(shift);
          else map.set(key, [shift]);
        }
      }
    }
    return map;
  }, [days, buckets]);

  return (
    <div
      className="max-h-[calc(100vh-13rem)] min-h-[18rem] overflow-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]"
      data-testid="month-grid"
    >
      {/* Borders come from the table, so the month's ~1,000 cells carry no attributes of their own. */}
      <table className="w-full border-collapse text-xs [&_td]:border-r [&_td]:border-b [&_td]:border-[var(--border)]">
        <thead>
          <tr>
            <th className="sticky top-0 left-0 z-20 w-[130px] min-w-[130px] border-r border-b border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-left font-semibold text-[var(--text-secondary)]">
              {t("schichtplan.staffLabel")}
            </th>
            {days.map((day) => (
              <th
                key={day}
                data-testid="day-header"
                className={`sticky top-0 z-10 min-w-[26px] border-r border-b border-[var(--border)] px-0 py-1 font-medium ${day === today ? "bg-[var(--coral-light)] text-[var(--coral-dark)]" : "bg-[var(--bg-card)]"}`}
              >
                <div className="text-[10px] text-[var(--text-muted)]">{dayHeader.weekdayShort(day)}</div>
                <div>{dayHeader.dayNumber(day)}</div>
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {staff.map((member) => {
            const name = staffName(member);
            const own = member.id === ownStaffId;
            return (
              <tr key={member.id} data-testid="month-row" data-own={own || undefined}>
                <td className="sticky left-0 z-10 max-w-[130px] bg-[var(--bg-card)] px-2 py-1">
                  <span className="flex min-w-0 items-center gap-1.5">
                    <Avatar name={name} size={20} />
                    <span className={`truncate text-[12px] ${own ? "font-bold" : ""}`}>{name}</span>
                  </span>
                </td>
                {days.map((day) => {
                  const cellShifts = byCell.get(`${member.id}|${day}`);
                  const tint = day === today ? "bg-[var(--coral-light-subtle)]" : undefined;
                  if (!cellShifts) return <td key={day} className={tint} />;
                  return (
                    <td key={day} className={tint}>
                      <span className="flex flex-wrap justify-center gap-0.5 px-0.5 py-1">
                        {cellShifts.map((shift) => (
                          <button
                            key={shift.id}
                            type="button"
                            data-testid="month-dot"
                            title={`${chipTime(shift.start_time)}–${chipTime(shift.end_time)}`}
                            aria-label={`${chipTime(shift.start_time)}–${chipTime(shift.end_time)}`}
                            data-own={own || undefined}
                            className={`h-2.5 w-2.5 rounded-full ${own ? "ring-2 ring-[var(--text-primary)]" : ""}`}
                            style={{ background: colourOf(shift) }}
                            onClick={() => onOpen(shift)}
                          />
                        ))}
                      </span>
                    </td>
                  );
                })}
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
