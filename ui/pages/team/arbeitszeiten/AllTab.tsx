import { Avatar } from "../../../core/components/Avatar";
import { DataTable, type Column } from "../../../core/components/DataTable";
import type { VenueClock } from "../../../core/format/venueClock";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { WorkingTimeRow } from "../api";
import { hhmm } from "../durations";
import {
  durationLabel,
  rowName,
  sortableStart,
  splitName,
  stamp,
  statusLabel,
  workedMinutes,
  type NameBook,
} from "./rows";

interface Props {
  rows: WorkingTimeRow[];
  names: NameBook;
  loading: boolean;
  clock: VenueClock;
}

const badgeStyles: Record<string, string> = {
  confirmed: "bg-green-100 text-green-800",
  pending: "bg-yellow-100 text-yellow-800",
  change_request: "bg-orange-100 text-orange-800",
  disputed: "bg-red-100 text-red-800",
};

function StatusBadge({ status }: { status: string | undefined }) {
  const { t } = useI18n();
  const style = badgeStyles[status ?? ""] ?? "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]";
  return (
    <span className={`rounded-full px-2 py-0.5 text-xs font-medium whitespace-nowrap ${style}`}>
      {statusLabel(status, t)}
    </span>
  );
}

/**
 * The week's rows. Columns that would read the same on every row (the venue, the entry type, two
 * columns without a source) are left out, so the table fits a 1280-pixel window; what still does
 * not fit scrolls inside the table.
 */
export function AllTab({ rows, names, loading, clock }: Props) {
  const { t } = useI18n();
  const columns: Column<WorkingTimeRow>[] = [
    {
      key: "first",
      header: t("arbeitszeiten.columns.firstName"),
      cell: (row) => {
        const name = rowName(row, names);
        return (
          <span className="flex items-center gap-2">
            <Avatar name={name} size={26} />
            {splitName(name).first}
          </span>
        );
      },
      sortValue: (row) => splitName(rowName(row, names)).first,
    },
    {
      key: "last",
      header: t("arbeitszeiten.columns.lastName"),
      cell: (row) => splitName(rowName(row, names)).last,
      sortValue: (row) => splitName(rowName(row, names)).last,
    },
    {
      key: "start",
      header: t("arbeitszeiten.columns.start"),
      cell: (row) => stamp(row, "start", clock),
      sortValue: (row) => sortableStart(row, clock.zone),
      className: "whitespace-nowrap",
    },
    {
      key: "end",
      header: t("arbeitszeiten.columns.end"),
      cell: (row) => stamp(row, "end", clock),
      className: "whitespace-nowrap",
    },
    {
      key: "area",
      header: t("arbeitszeiten.filter.bereichLabel"),
      cell: (row) => row.arbeitsbereich || "—",
      sortValue: (row) => row.arbeitsbereich,
    },
    {
      key: "status",
      header: t("arbeitszeiten.columns.status"),
      cell: (row) => <StatusBadge status={row.status} />,
      sortValue: (row) => row.status,
    },
    {
      key: "time",
      header: t("arbeitszeiten.columns.time"),
      cell: (row) => <span data-testid="row-duration">{durationLabel(row)}</span>,
      sortValue: (row) => workedMinutes(row),
      className: "font-mono whitespace-nowrap",
    },
    {
      key: "break",
      header: t("arbeitszeiten.columns.breakUnpaid"),
      cell: (row) => (typeof row.break_minutes === "number" ? hhmm(row.break_minutes) : "—"),
      className: "font-mono whitespace-nowrap",
    },
  ];
  return (
    <DataTable
      columns={columns}
      rows={rows}
      rowKey={(row) => row.id}
      query={{ isLoading: loading, error: null }}
      empty={{ title: t("arbeitszeiten.empty.title"), subtitle: t("arbeitszeiten.empty.subtitle") }}
      rowClassName="hover:bg-[var(--bg-card-hover)]"
      testId="working-time-table"
      rowTestId="working-time-row"
    />
  );
}
