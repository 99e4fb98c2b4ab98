import { useState } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { todayPlus, today } from "../../../core/format/dates";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { ClockEntry, StaffMember } from "../api";
import { buttonSecondary, inputClass, inputBase } from "../Overlay";
import { useClockHistory } from "../queries";
import { staffName } from "../schichtplan/grid";
import { clockTime, hoursLabel, weekdayShort } from "./clockFormat";
import { CorrectionDialog } from "./CorrectionDialog";
import { ListState } from "./ListState";

export function StempeluhrTab({ staff }: { staff: StaffMember[] }) {
  const { t } = useI18n();
  const [from, setFrom] = useState(() => todayPlus(-30));
  const [to, setTo] = useState(() => today());
  const [staffId, setStaffId] = useState("");
  const [correcting, setCorrecting] = useState<ClockEntry | null>(null);
  const query = useClockHistory({ staffId: staffId || undefined, from, to });
  const entries = query.data ?? [];
  const s = (
    k:
      | "colStaff"
      | "colDate"
      | "clockInLabel"
      | "clockOutLabel"
      | "colBreak"
      | "colHours"
      | "colStatus"
      | "colNotes"
      | "colAction",
  ) => t(`arbeitszeiten.stempeluhr.${k}`);

  // The service's own states get words too; only a value it never sends stays as it is.
  const status = (value: string | undefined) =>
    value === "completed" || value === "approved" ? (
      <span className="rounded-full bg-green-100 px-2 py-0.5 text-xs text-green-800">
        {t(value === "approved" ? "arbeitszeiten.status.confirmed" : "arbeitszeiten.stempeluhr.statusCompleted")}
      </span>
    ) : value === "open" ? (
      <span className="rounded-full bg-blue-100 px-2 py-0.5 text-xs text-blue-800">
        {t("arbeitszeiten.stempeluhr.statusOpen")}
      </span>
    ) : value === "disputed" ? (
      <span className="rounded-full bg-red-100 px-2 py-0.5 text-xs text-red-800">
        {t("arbeitszeiten.stempeluhr.statusDisputed")}
      </span>
    ) : (
      <span className="rounded-full bg-gray-100 px-2 py-0.5 text-xs text-gray-700">{value}</span>
    );

  return (
    <div className="flex flex-col gap-3">
      <div className="grid grid-cols-[auto_auto_minmax(12rem,16rem)] items-end gap-3 text-sm">
        <label className="flex flex-col gap-1">
          {t("arbeitszeiten.stempeluhr.filterFrom")}
          <input type="date" className={inputClass} value={from} onChange={(e) => setFrom(e.target.value)} />
        </label>
        <label className="flex flex-col gap-1">
          {t("arbeitszeiten.stempeluhr.filterTo")}
          <input type="date" className={inputClass} value={to} onChange={(e) => setTo(e.target.value)} />
        </label>
        <select
          className={`${inputBase} max-w-64`}
          value={staffId}
          onChange={(e) => setStaffId(e.target.value)}
          aria-label={s("colStaff")}
        >
          <option value="">{t("arbeitszeiten.stempeluhr.allStaff")}</option>
          {staff.map((m) => (
            <option key={m.id} value={m.id}>
              {staffName(m)}
            </option>
          ))}
        </select>
      </div>
      <ListState
        query={query}
        loadError={t("arbeitszeiten.stempeluhr.loadFailed")}
        unknownError={t("arbeitszeiten.stempeluhr.unknownError")}
        empty={entries.length === 0 ? { title: t("arbeitszeiten.stempeluhr.empty") } : undefined}
      >
        <div className="overflow-x-auto">
          <table className="w-full text-sm" data-testid="history-table">
            <thead>
              <tr className="border-b border-[var(--border)] text-left text-xs text-[var(--text-secondary)]">
                {(
                  [
                    "colStaff",
                    "colDate",
                    "clockInLabel",
                    "clockOutLabel",
                    "colBreak",
                    "colHours",
                    "colStatus",
                    "colNotes",
                    "colAction",
                  ] as const
                ).map((k) => (
                  <th key={k} className="px-3 py-2 font-medium">
                    {s(k)}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {entries.map((e) => (
                <tr key={e.id} className="border-b border-[var(--border)]" data-testid="history-row">
                  <td className="px-3 py-2">
                    <span className="flex items-center gap-2">
                      <Avatar name={e.staff_name ?? "?"} size={24} />
                      {e.staff_name}
                    </span>
                  </td>
                  <td className="px-3 py-2 whitespace-nowrap">{weekdayShort(e.clock_in)}</td>
                  <td className="px-3 py-2 font-mono">{clockTime(e.clock_in)}</td>
                  <td className="px-3 py-2 font-mono">{clockTime(e.clock_out)}</td>
                  <td className="px-3 py-2">
                    {e.break_minutes ? `${e.break_minutes} ${t("common.minutesShort")}` : "—"}
                  </td>
                  <td className="px-3 py-2 font-mono">{hoursLabel(e.actual_hours)}</td>
                  <td className="px-3 py-2 whitespace-nowrap">
                    {status(e.status)}
                    {e.is_auto_clock_in && (
                      <span className="ml-1 rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-800">
                        {t("arbeitszeiten.stempeluhr.autoBadge")}
                      </span>
                    )}
                  </td>
                  <td className="max-w-[12rem] truncate px-3 py-2" title={e.notes ?? undefined}>
                    {e.notes || "—"}
                  </td>
                  <td className="px-3 py-2">
                    <button
                      type="button"
                      className={buttonSecondary}
                      onClick={() => setCorrecting(e)}
                      data-testid="correct-entry"
                    >
                      {t("arbeitszeiten.stempeluhr.correctButton")}
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </ListState>
      {correcting && <CorrectionDialog entry={correcting} onClose={() => setCorrecting(null)} />}
    </div>
  );
}
