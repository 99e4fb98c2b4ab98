import { Avatar } from "../../../core/components/Avatar";
import { EmptyState } from "../../../core/components/EmptyState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { WorkingTimeRow } from "../api";
import { hhmm } from "../durations";
import { durationLabel, rowName, splitName, stamp, type NameBook } from "./rows";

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
  const head = [
    "",
    t("arbeitszeiten.columns.firstName"),
    t("arbeitszeiten.columns.lastName"),
    t("arbeitszeiten.columns.start"),
    t("arbeitszeiten.columns.end"),
    t("arbeitszeiten.filter.bereichLabel"),
    t("arbeitszeiten.columns.location"),
    t("arbeitszeiten.columns.status"),
    t("arbeitszeiten.columns.type"),
    t("arbeitszeiten.columns.time"),
    t("arbeitszeiten.columns.breakPaid"),
    t("arbeitszeiten.columns.breakUnpaid"),
    t("arbeitszeiten.columns.value"),
  ];
  if (!loading && rows.length === 0) {
    return <EmptyState message={t("arbeitszeiten.empty.title")} subtext={t("arbeitszeiten.empty.subtitle")} />;
  }
  return (
    <div className="overflow-x-auto">
      <table className="w-full text-sm whitespace-nowrap" data-testid="working-time-table">
        <thead>
          <tr className="border-b border-[var(--border)] text-left text-xs text-[var(--text-secondary)]">
            {head.map((h, i) => (
              <th key={i} className="px-3 py-2 font-medium whitespace-nowrap">
                {h}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {loading
            ? Array.from({ length: 6 }, (_, i) => (
                <tr key={i}>
                  <td colSpan={head.length} className="px-3 py-2">
                    <div className="h-5 animate-pulse rounded bg-[var(--status-neutral-bg)]" />
                  </td>
                </tr>
              ))
            : rows.map((row) => {
                const name = rowName(row, names);
                const { first, last } = splitName(name);
                return (
                  <tr
                    key={row.id}
                    className="group border-b border-[var(--border)] hover:bg-[var(--bg-card-hover)]"
                    data-testid="working-time-row"
                  >
                    <td className="px-3 py-2">
                      <input
                        type="checkbox"
                        className="invisible group-hover:visible"
                        aria-hidden="true"
                        tabIndex={-1}
                      />
                    </td>
                    <td className="px-3 py-2">
                      <span className="flex items-center gap-2">
                        <Avatar name={name} size={26} />
                        {first}
                      </span>
                    </td>
                    <td className="px-3 py-2">{last}</td>
                    <td className="px-3 py-2 whitespace-nowrap">{stamp(row, "start")}</td>
                    <td className="px-3 py-2 whitespace-nowrap">{stamp(row, "end")}</td>
                    <td className="px-3 py-2">{row.arbeitsbereich || "—"}</td>
                    <td className="px-3 py-2">{venueName}</td>
                    <td className="px-3 py-2">
                      <StatusBadge status={row.status} />
                    </td>
                    <td className="px-3 py-2">{t("arbeitszeiten.entryType")}</td>
                    <td className="px-3 py-2 font-mono" data-testid="row-duration">
                      {durationLabel(row)}
                    </td>
                    <td className="px-3 py-2 font-mono">
                      {typeof row.break_minutes === "number" ? hhmm(row.break_minutes) : "—"}
                    </td>
                    <td className="px-3 py-2">—</td>
                    <td className="px-3 py-2">—</td>
                  </tr>
                );
              })}
        </tbody>
      </table>
    </div>
  );
}
