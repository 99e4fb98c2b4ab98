import { Search } from "lucide-react";
import { useMemo, useState } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { inputClass } from "../../../core/components/controlStyles";
import { ErrorState } from "../../../core/components/ErrorState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { StaffMember } from "../api";
import { dayName } from "../schichtplan/dayNames";
import { rankStaff } from "./createPlan";
import { willBeRefused, type Booking, type StaffMark } from "./staffMarks";

interface Props {
  staff: readonly StaffMember[];
  staffError: Error | null;
  onRetryStaff: () => void;
  area: string;
  ticked: readonly string[];
  onToggle: (id: string) => void;
  marks: ReadonlyMap<string, StaffMark>;
  /** The days the shifts are made for; a mark names its day only when there are several. */
  days: readonly string[];
}

/**
 * The people to put on every new shift, those of the chosen area first. Who is absent or already
 * booked on one of the days is marked with the reason and can still be ticked: over a range the
 * other days may suit, and the service turns down exactly the days that do not.
 */
export function StaffPicker({ staff, staffError, onRetryStaff, area, ticked, onToggle, marks, days }: Props) {
  const { t, locale } = useI18n();
  const [search, setSearch] = useState("");
  const ranked = useMemo(() => rankStaff(staff, area, search), [staff, area, search]);
  const several = days.length > 1;
  const day = (d: string) => dayName(d, locale, "short");
  const bookings = (list: readonly Booking[]) =>
    list.map((b) => [several ? day(b.day) : "", b.area, `${b.start}–${b.end}`].filter(Boolean).join(" ")).join(", ");
  const refusedTicked = ticked.filter((id) => willBeRefused(marks.get(id))).length;

  const markLines = (mark: StaffMark | undefined) => {
    if (!mark) return [];
    const lines: { text: string; refused: boolean }[] = [];
    if (mark.absentDays.length > 0) {
      lines.push({
        refused: true,
        text:
          mark.absentDays.length === days.length
            ? t("schichtplan.create.markAbsent")
            : t("schichtplan.create.markAbsentOn", { days: mark.absentDays.map(day).join(", ") }),
      });
    }
    if (mark.overlapping.length > 0) {
      lines.push({ refused: true, text: t("schichtplan.create.markOverlap", { shifts: bookings(mark.overlapping) }) });
    }
    if (mark.sameDay.length > 0) {
      lines.push({ refused: false, text: t("schichtplan.create.markSameDay", { shifts: bookings(mark.sameDay) }) });
    }
    return lines;
  };

  return (
    <div className="flex flex-col gap-2">
      <div className="relative">
        <Search size={14} className="absolute top-2.5 left-3 text-[var(--text-muted)]" />
        <input
          className={`${inputClass} pl-8`}
          placeholder={t("schichtplan.searchStaffPlaceholder")}
          aria-label={t("schichtplan.searchStaffPlaceholder")}
          value={search}
          onChange={(e) => setSearch(e.target.value)}
        />
      </div>
      {ticked.length > 0 && (
        <p className="text-xs font-semibold text-[var(--coral)]" data-testid="selected-count">
          {t("schichtplan.selectedCount", { count: ticked.length })}
          {refusedTicked > 0 && (
            <span className="ml-2 font-normal text-amber-700" data-testid="refused-ticked">
              {t("schichtplan.create.markedTicked", { count: refusedTicked })}
            </span>
          )}
        </p>
      )}
      {staffError && <ErrorState error={staffError} onRetry={onRetryStaff} variant="inline" />}
      <ul
        className="max-h-56 overflow-y-auto rounded-[var(--radius-sm)] border border-[var(--border)]"
        data-testid="staff-picker"
      >
        {ranked.map(({ member, name, recommended }) => {
          const lines = markLines(marks.get(member.id));
          return (
            <li key={member.id}>
              <label
                className="flex cursor-pointer items-center gap-2 px-3 py-1.5 text-sm hover:bg-[var(--bg-card-hover)]"
                data-testid="staff-option"
                data-marked={lines.length > 0 || undefined}
              >
                <input type="checkbox" checked={ticked.includes(member.id)} onChange={() => onToggle(member.id)} />
                <Avatar name={name} size={22} />
                <span className="flex min-w-0 flex-1 flex-col">
                  <span className="truncate">{name}</span>
                  {lines.map((line) => (
                    <span
                      key={line.text}
                      className={`text-xs ${line.refused ? "text-red-700" : "text-amber-700"}`}
                      data-testid="staff-mark"
                    >
                      {line.text}
                    </span>
                  ))}
                </span>
                {recommended && (
                  <span className="rounded-full bg-[var(--coral-light)] px-2 py-0.5 text-[10px] font-semibold text-[var(--coral-dark)]">
                    {t("schichtplan.recommended")}
                  </span>
                )}
                <span className="text-xs text-[var(--text-muted)]">{member.arbeitsbereich ?? ""}</span>
              </label>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
