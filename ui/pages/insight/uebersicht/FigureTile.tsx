import { ArrowDownRight, ArrowUpRight, RefreshCw } from "lucide-react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Source } from "../source";

interface Props {
  label: string;
  source: Source<unknown>;
  /** null: the source has loaded but holds no value for this figure. */
  value: string | null;
  detail?: string | null;
  arrow?: "up" | "down" | null;
  testId: string;
}

/** A key figure: a placeholder while loading, "Nicht geladen" with its own retry on failure. */
export function FigureTile({ label, source, value, detail, arrow, testId }: Props) {
  const { t } = useI18n();
  const failed = source.isError;
  return (
    <div
      className={`flex min-w-0 flex-col gap-1 rounded-[var(--radius-lg)] border bg-[var(--bg-card)] p-4 shadow-[var(--shadow-sm)] ${failed ? "border-[var(--status-danger)]" : "border-[var(--border)]"}`}
      data-testid={testId}
    >
      <span className="text-xs font-medium text-[var(--text-secondary)]">{label}</span>
      {source.isLoading ? (
        <div className="h-7 w-24 animate-pulse rounded bg-[var(--status-neutral-bg)]" aria-busy="true" />
      ) : failed ? (
        <div className="flex items-center justify-between gap-2">
          <span className="text-sm font-medium text-[var(--status-danger)]">{t("state.notLoaded")}</span>
          <button
            type="button"
            aria-label={`${t("common.retry")}: ${label}`}
            title={t("common.retry")}
            onClick={() => void source.refetch()}
            disabled={source.isFetching}
            className="rounded-[var(--radius-sm)] p-1 hover:bg-[var(--bg-card-hover)]"
          >
            <RefreshCw size={16} className={source.isFetching ? "animate-spin" : ""} />
          </button>
        </div>
      ) : value === null ? (
        <span className="text-sm text-[var(--text-muted)]">{t("state.noData")}</span>
      ) : (
        <span className="flex items-center gap-1 text-2xl font-bold tabular-nums">
          {value}
          {arrow === "up" && <ArrowUpRight size={18} className="text-[var(--status-success)]" aria-hidden="true" />}
          {arrow === "down" && <ArrowDownRight size={18} className="text-[var(--status-danger)]" aria-hidden="true" />}
        </span>
      )}
      {!source.isLoading && !failed && detail && <span className="text-xs text-[var(--text-muted)]">{detail}</span>}
    </div>
  );
}
