import { MessageCircle, ListChecks, User } from "lucide-react";
import { relativeTimeDe } from "../../../core/format/relativeTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { ErrorState } from "../../../core/components/ErrorState";
import { reportPriorities, reportStatuses, type Report, type ReportFilter } from "../reportsApi";
import { useReports } from "../reportsQueries";
import { Badge } from "./Badge";
import { priorityLooks, statusLooks } from "./looks";
import { ReportMedia } from "./ReportMedia";

interface Props {
  filter: ReportFilter;
  onFilter: (filter: ReportFilter) => void;
  selectedId: string | null;
  onSelect: (id: string) => void;
}

function Chips<T extends string>({
  values,
  chosen,
  label,
  onChoose,
  tone,
}: {
  values: readonly T[];
  chosen: T;
  label: (value: T) => string;
  onChoose: (value: T) => void;
  tone: "coral" | "dark";
}) {
  const on =
    tone === "coral" ? "bg-[var(--coral)] text-white" : "bg-[#1A1A2E] text-white dark:bg-white dark:text-[#1A1A2E]";
  return (
    <div className="flex flex-wrap gap-1.5">
      {values.map((value) => (
        <button
          key={value}
          type="button"
          aria-pressed={value === chosen}
          onClick={() => onChoose(value)}
          className={`rounded-full px-3 py-1 text-xs font-medium ${value === chosen ? on : "bg-[var(--status-neutral-bg)] text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"}`}
        >
          {label(value)}
        </button>
      ))}
    </div>
  );
}

export function ReportList({ filter, onFilter, selectedId, onSelect }: Props) {
  const { t } = useI18n();
  const reports = useReports(filter);
  const statusLabel = (value: ReportFilter["status"]): string =>
    value === "all" ? t("common.all") : value === "new" ? t("common.new") : t(statusLooks[value].label);
  const priorityLabel = (value: ReportFilter["priority"]): string =>
    value === "all" ? t("common.all") : t(priorityLooks[value].label);

  return (
    <div className="flex min-w-0 flex-col gap-3">
      <Chips
        values={["all", ...reportStatuses] as const}
        chosen={filter.status}
        label={statusLabel}
        onChoose={(status) => onFilter({ ...filter, status })}
        tone="coral"
      />
      <Chips
        values={["all", ...reportPriorities] as const}
        chosen={filter.priority}
        label={priorityLabel}
        onChoose={(priority) => onFilter({ ...filter, priority })}
        tone="dark"
      />
      {reports.isLoading ? (
        <div aria-busy="true" className="flex flex-col gap-2">
          {Array.from({ length: 4 }, (_, i) => (
            <div key={i} className="h-20 animate-pulse rounded-[var(--radius-md)] bg-[var(--status-neutral-bg)]" />
          ))}
        </div>
      ) : reports.error ? (
        <ErrorState
          error={reports.error}
          title={t("meldungen.loadError")}
          onRetry={() => void reports.refetch()}
          retrying={reports.isFetching}
        />
      ) : (reports.data ?? []).length === 0 ? (
        <p className="py-8 text-center text-sm text-[var(--text-muted)]" role="status">
          {t("meldungen.empty")}
        </p>
      ) : (
        <ul className="flex flex-col gap-2" data-testid="report-list">
          {(reports.data ?? []).map((report) => (
            <li key={report.id}>
              <ReportItem report={report} selected={report.id === selectedId} onSelect={() => onSelect(report.id)} />
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

function ReportItem({ report, selected, onSelect }: { report: Report; selected: boolean; onSelect: () => void }) {
  const { t } = useI18n();
  return (
    <button
      type="button"
      onClick={onSelect}
      data-testid="report-item"
      aria-current={selected || undefined}
      className={`flex w-full gap-3 rounded-[var(--radius-md)] border p-3 text-left ${selected ? "border-[var(--coral)] bg-orange-50" : "border-[var(--border)] bg-[var(--bg-card)] hover:bg-[var(--bg-card-hover)]"}`}
    >
      {report.first_photo_url ? (
        <ReportMedia
          url={report.first_photo_url}
          alt={t("meldungen.photoAlt")}
          className="h-12 w-12 rounded-[var(--radius-sm)]"
        />
      ) : (
        <span className="flex h-12 w-12 shrink-0 items-center justify-center text-2xl" aria-hidden="true">
          {report.template_icon}
        </span>
      )}
      <span className="flex min-w-0 flex-1 flex-col gap-1">
        <span className="flex items-center gap-2">
          <span className="truncate font-semibold">{report.template_name}</span>
          {report.response_count > 0 && (
            <span className="flex items-center gap-0.5 text-xs text-[var(--text-muted)]">
              <ListChecks size={12} /> {report.response_count}
            </span>
          )}
          {report.comment_count > 0 && (
            <span className="flex items-center gap-0.5 text-xs text-[var(--text-muted)]">
              <MessageCircle size={12} /> {report.comment_count}
            </span>
          )}
        </span>
        {report.preview_text && (
          <span className="truncate text-sm text-[var(--text-secondary)] italic">„{report.preview_text}"</span>
        )}
        <span className="flex flex-wrap items-center gap-1.5">
          <Badge look={statusLooks[report.status as keyof typeof statusLooks]} raw={report.status} />
          <Badge look={priorityLooks[report.priority as keyof typeof priorityLooks]} raw={report.priority} />
        </span>
        <span className="flex items-center gap-1 text-xs text-[var(--text-muted)]">
          <User size={12} /> {report.submitted_by_name} · {relativeTimeDe(report.submitted_at)}
        </span>
      </span>
    </button>
  );
}
