import { useState } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { buttonSecondary, inputBase } from "../../../core/components/controlStyles";
import { DataTable, type Column } from "../../../core/components/DataTable";
import { DateField } from "../../../core/components/DateField";
import { Field } from "../../../core/components/Field";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { plusDays } from "../../../core/format/dates";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { ClockEntry, StaffMember } from "../api";
import { useClockHistory } from "../queries";
import { staffName } from "../schichtplan/grid";
import { clockTime, hoursLabel, weekdayShort } from "./clockFormat";
import { CorrectionDialog } from "./CorrectionDialog";

type Range = { from: string; to: string };

/** The time clock's history over a range of days, for one person or all, with direct corrections. */
export function StempeluhrTab({ staff }: { staff: StaffMember[] }) {
  const { t } = useI18n();
  const clock = useVenueClock();
  const [initial] = useState<Range>(() => {
    const today = todayIn(clock.zone);
    return { from: plusDays(today, -30), to: today };
  });
  // What the fields hold (null while unreadable), and the last readable range the list shows.
  const [fields, setFields] = useState<{ from: string | null; to: string | null }>(initial);
  const [range, setRange] = useState<Range>(initial);
  const [staffId, setStaffId] = useState("");
  const [correcting, setCorrecting] = useState<ClockEntry | null>(null);
  const query = useClockHistory({ staffId: staffId || undefined, from: range.from, to: range.to });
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
  const pick = (which: keyof Range) => (day: string | null) => {
    setFields((f) => ({ ...f, [which]: day }));
    if (day !== null) setRange((r) => ({ ...r, [which]: day }));
  };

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

  const columns: Column<ClockEntry>[] = [
    {
      key: "staff",
      header: s("colStaff"),
      cell: (e) => (
        <span className="flex items-center gap-2">
          <Avatar name={e.staff_name ?? "?"} size={24} />
          {e.staff_name}
        </span>
      ),
      sortValue: (e) => e.staff_name,
    },
    {
      key: "date",
      header: s("colDate"),
      cell: (e) => weekdayShort(e.clock_in, clock),
      sortValue: (e) => e.clock_in,
      className: "whitespace-nowrap",
    },
    {
      key: "in",
      header: s("clockInLabel"),
      cell: (e) => clockTime(e.clock_in, clock),
      className: "font-mono whitespace-nowrap",
    },
    {
      key: "out",
      header: s("clockOutLabel"),
      cell: (e) => clockTime(e.clock_out, clock),
      className: "font-mono whitespace-nowrap",
    },
    {
      key: "break",
      header: s("colBreak"),
      cell: (e) => (e.break_minutes ? `${e.break_minutes} ${t("common.minutesShort")}` : "—"),
      className: "whitespace-nowrap",
    },
    {
      key: "hours",
      header: s("colHours"),
      cell: (e) => hoursLabel(e.actual_hours),
      sortValue: (e) => e.actual_hours,
      className: "font-mono",
    },
    {
      key: "status",
      header: s("colStatus"),
      cell: (e) => (
        <>
          {status(e.status)}
          {e.is_auto_clock_in && (
            <span className="ml-1 rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-800">
              {t("arbeitszeiten.stempeluhr.autoBadge")}
            </span>
          )}
        </>
      ),
      className: "whitespace-nowrap",
    },
    {
      key: "notes",
      header: s("colNotes"),
      cell: (e) => <span title={e.notes ?? undefined}>{e.notes || "—"}</span>,
      className: "max-w-[12rem] truncate",
    },
  ];

  return (
    <div className="flex flex-col gap-3">
      <div className="flex flex-wrap items-end gap-3 text-sm">
        <Field label={t("arbeitszeiten.stempeluhr.filterFrom")}>
          <DateField value={fields.from} onChange={pick("from")} today={initial.to} />
        </Field>
        <Field label={t("arbeitszeiten.stempeluhr.filterTo")}>
          <DateField value={fields.to} onChange={pick("to")} today={initial.to} />
        </Field>
        <select
          className={`${inputBase} max-w-64 min-w-48`}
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
      <DataTable
        columns={columns}
        rows={query.data ?? []}
        rowKey={(e) => e.id}
        query={query}
        failedTitle={t("arbeitszeiten.stempeluhr.loadFailed")}
        empty={{ title: t("arbeitszeiten.stempeluhr.empty") }}
        rowActions={{
          header: s("colAction"),
          cell: (e) => (
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => setCorrecting(e)}
              data-testid="correct-entry"
            >
              {t("arbeitszeiten.stempeluhr.correctButton")}
            </button>
          ),
        }}
        testId="history-table"
        rowTestId="history-row"
      />
      {correcting && <CorrectionDialog entry={correcting} onClose={() => setCorrecting(null)} />}
    </div>
  );
}
