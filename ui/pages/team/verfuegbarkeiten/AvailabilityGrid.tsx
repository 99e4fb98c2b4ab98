import type { MouseEvent } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { StaffMember } from "../api";
import { cellLooks } from "./cellLooks";
import { cellKey, memberName, weekGroups, type CellState } from "./grid";

interface Props {
  members: readonly StaffMember[];
  days: readonly string[];
  today: string;
  loading: boolean;
  stateOf: (staffId: string, day: string) => CellState;
  selected: ReadonlySet<string>;
  failed: ReadonlySet<string>;
  canEdit: (staffId: string) => boolean;
  onCell: (row: number, col: number, extend: boolean) => void;
}

const weekday = (day: string, locale: string) =>
  new Intl.DateTimeFormat(`${locale}-u-ca-gregory`, { weekday: "narrow", timeZone: "UTC" }).format(
    new Date(`${day}T12:00:00Z`),
  );

export function AvailabilityGrid({ members, days, today, loading, stateOf, selected, failed, canEdit, onCell }: Props) {
  const { t, locale } = useI18n();
  const click = (row: number, col: number) => (event: MouseEvent) => onCell(row, col, event.shiftKey);

  return (
    <div className="overflow-x-auto" data-testid="availability-grid">
      <table className="border-separate border-spacing-0 text-xs select-none">
        <thead>
          <tr>
            <th className="sticky left-0 z-10 bg-[var(--bg-card)]" />
            {weekGroups(days).map((group, i) => (
              <th
                key={`${group.week}-${i}`}
                colSpan={group.span}
                className="border-b border-l border-[var(--border)] px-1 py-1 text-center font-medium text-[var(--text-secondary)]"
              >
                {t("week.calendarWeek", { number: group.week })}
              </th>
            ))}
          </tr>
          <tr>
            <th className="sticky left-0 z-10 min-w-52 bg-[var(--bg-card)] px-3 py-1 text-left text-sm font-semibold">
              {t("verfuegbarkeiten.staffCount", { count: members.length })}
            </th>
            {days.map((day) => (
              <th
                key={day}
                className={`w-9 min-w-9 px-0.5 py-1 text-center font-medium ${day === today ? "bg-[var(--coral-light-subtle)]" : ""}`}
              >
                <div className="text-[var(--text-muted)]">{weekday(day, locale)}</div>
                <div
                  className={`mx-auto flex h-6 w-6 items-center justify-center rounded-full ${day === today ? "bg-[var(--coral)] text-white" : ""}`}
                >
                  {Number(day.slice(8))}
                </div>
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {loading
            ? Array.from({ length: 7 }, (_, i) => (
                <tr key={i}>
                  <td colSpan={days.length + 1} className="px-3 py-1.5">
                    <div className="h-7 animate-pulse rounded bg-[var(--status-neutral-bg)]" />
                  </td>
                </tr>
              ))
            : members.map((member, row) => {
                const name = memberName(member, t("mitarbeiter.unknownName"));
                const editable = canEdit(member.id);
                const stripe = row % 2 === 1 ? "bg-[var(--bg-card-hover)]" : "bg-[var(--bg-card)]";
                return (
                  <tr key={member.id} data-testid="availability-row" data-staff-name={name}>
                    <td className={`sticky left-0 z-10 px-3 py-1 ${stripe}`}>
                      <div className="flex items-center gap-2">
                        <Avatar name={name} size={26} />
                        <div className="min-w-0">
                          <div className="truncate text-sm font-medium">{name}</div>
                          {member.arbeitsbereich && (
                            <div className="truncate text-[var(--text-muted)]">{member.arbeitsbereich}</div>
                          )}
                        </div>
                      </div>
                    </td>
                    {days.map((day, col) => {
                      const key = cellKey(member.id, day);
                      return (
                        <td key={day} className={`p-0.5 ${day === today ? "bg-[var(--coral-light-subtle)]" : stripe}`}>
                          <Cell
                            state={stateOf(member.id, day)}
                            day={day}
                            selected={selected.has(key)}
                            failed={failed.has(key)}
                            editable={editable}
                            onClick={click(row, col)}
                            label={`${name}, ${day}`}
                            failedText={t("availability.cellFailed")}
                          />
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

interface CellProps {
  state: CellState;
  day: string;
  selected: boolean;
  failed: boolean;
  editable: boolean;
  label: string;
  failedText: string;
  onClick: (event: MouseEvent) => void;
}

function Cell({ state, day, selected, failed, editable, label, failedText, onClick }: CellProps) {
  const look = state === "empty" ? undefined : cellLooks[state];
  const ring = failed ? "ring-2 ring-red-600" : selected ? "ring-2 ring-blue-500" : "";
  const content =
    state === "empty" ? (
      <span className="text-[10px] text-[var(--text-muted)]">{Number(day.slice(8))}</span>
    ) : state === "available" ? (
      <span className="h-2 w-2 rounded-full bg-emerald-500" />
    ) : (
      look?.mark
    );
  return (
    <button
      type="button"
      disabled={!editable}
      onClick={onClick}
      aria-pressed={selected}
      aria-label={label}
      title={failed ? failedText : undefined}
      data-state={state}
      data-failed={failed || undefined}
      data-day={day}
      className={`flex h-8 w-8 items-center justify-center rounded-[6px] text-xs font-bold disabled:cursor-default ${look?.tile ?? ""} ${selected && !look?.tile ? "bg-blue-100" : ""} ${ring}`}
    >
      {content}
    </button>
  );
}
