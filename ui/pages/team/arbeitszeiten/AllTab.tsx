import { Avatar } from "../../../core/components/Avatar";
import { DataTable, type Column } from "../../../core/components/DataTable";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { WorkingTimeRow } from "../api";
import { durationMinutes, hhmm } from "../durations";
import { durationLabel, rowName, sortableStart, splitName, stamp, type NameBook } from "./rows";

interface Props {
  rows: WorkingTimeRow[];
  names: NameBook;
  loading: boolean;
  venueName: string;
}

function StatusBadge({ status }: { status: string | undefined }) {
  const { t } = useI18n();
  const styles: Record<string, [string, string]> = {
    confirmed: ["bg-green-100 text-green-800", t("arbeitszeiten.status.confirmed")],
    pending: ["bg-yellow-100 text-yellow-800", t("arbeitszeiten.status.pendingReview")],
    open: ["bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]", t("arbeitszeiten.status.open")],
    change_request: ["bg-orange-100 text-orange-800", t("arbeitszeiten.status.changeRequest")],
    disputed: ["bg-red-100 text-red-800", t("arbeitszeiten.stempeluhr.statusDisputed")],
  };
  const [style, label] = styles[status ?? ""] ?? [
    "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]",
    status ?? "—",
  ];
  return <span className={`rounded-full px-2 py-0.5 text-xs font-medium whitespace-nowrap ${style}`}>{label}</span>;
}

export function AllTab({ rows, names, loading, venueName }: Props) {
  const { t } = useI18n();
  const columns: Column<WorkingTimeRow>[] = [
    {
      key: "select",
      header: "",
      cell: () => <input type="checkbox" className="invisible group-hover:visible" aria-hidden="true" tabIndex={-1} />,
    },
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
      cell: (row) => stamp(row, "start"),
      sortValue: (row) => sortableStart(row),
    },
    { key: "end", header: t("arbeitszeiten.columns.end"), cell: (row) => stamp(row, "end") },
    {
      key: "area",
      header: t("arbeitszeiten.filter.bereichLabel"),
      cell: (row) => row.arbeitsbereich || "—",
      sortValue: (row) => row.arbeitsbereich,
    },
    { key: "location", header: t("arbeitszeiten.columns.location"), cell: () => venueName },
    {
      key: "status",
      header: t("arbeitszeiten.columns.status"),
      cell: (row) => <StatusBadge status={row.status} />,
      sortValue: (row) => row.status,
    },
    { key: "type", header: t("arbeitszeiten.columns.type"), cell: () => t("arbeitszeiten.entryType") },
    {
      key: "time",
      header: t("arbeitszeiten.columns.time"),
      cell: (row) => <span data-testid="row-duration">{durationLabel(row)}</span>,
      sortValue: (row) => durationMinutes(row),
      className: "font-mono",
    },
    {
      key: "break",
      header: t("arbeitszeiten.columns.breakPaid"),
      cell: (row) => (typeof row.break_minutes === "number" ? hhmm(row.break_minutes) : "—"),
      className: "font-mono",
    },
    { key: "unpaid", header: t("arbeitszeiten.columns.breakUnpaid"), cell: () => "—" },
    { key: "value", header: t("arbeitszeiten.columns.value"), cell: () => "—" },
  ];
  return (
    <DataTable
      columns={columns}
      rows={rows}
      rowKey={(row) => row.id}
      query={{ isLoading: loading, error: null }}
      empty={{ title: t("arbeitszeiten.empty.title"), subtitle: t("arbeitszeiten.empty.subtitle") }}
      className="whitespace-nowrap"
      rowClassName="group hover:bg-[var(--bg-card-hover)]"
      testId="working-time-table"
      rowTestId="working-time-row"
    />
  );
}
