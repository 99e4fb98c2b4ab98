import { AlertTriangle, CheckCircle2, ChevronRight, RefreshCw } from "lucide-react";
import { Link } from "react-router";
import { ErrorState } from "../../../core/components/ErrorState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { Card, Placeholders } from "../Card";
import type { DaySummary } from "../records";
import { attentionItems, criticalStockCount, type AttentionItem } from "../rules";
import type { Source } from "../source";

interface Props {
  summary: Source<DaySummary>;
  inventory: Source<{ stock_status?: unknown }[]>;
}

const links: Record<AttentionItem["kind"], string> = {
  stock: "/dashboard/inventar?filter=kritisch",
  shifts: "/dashboard/schichten",
  messages: "/dashboard/quillet",
};

export function AttentionTile({ summary, inventory }: Props) {
  const { t } = useI18n();
  const label = (item: AttentionItem) =>
    item.kind === "stock" ? t("nav.inventar") : item.kind === "shifts" ? t("nav.schichtplan") : t("nav.quilletApp");
  const detail = (item: AttentionItem) =>
    item.kind === "stock"
      ? t("dashboard.attentionLowStock", { count: item.count })
      : item.kind === "shifts"
        ? t("dashboard.attentionShifts", { open: item.open, pending: item.pending })
        : t("dashboard.attentionMessages", { count: item.count });

  let body;
  if (summary.isLoading || inventory.isLoading) body = <Placeholders count={3} />;
  else if (summary.isError || !summary.data)
    body = (
      <ErrorState
        variant="inline"
        error={summary.error}
        onRetry={() => void summary.refetch()}
        retrying={summary.isFetching}
      />
    );
  else {
    // An unread stock list is not "no stock warnings": it says so instead of "Alles im Blick".
    const stockUnknown = inventory.isError;
    const items = attentionItems(summary.data, stockUnknown ? 0 : criticalStockCount(inventory.data ?? []));
    body = (
      <ul className="flex flex-col gap-1">
        {items.map((item) => (
          <li key={item.kind}>
            <Link
              to={links[item.kind]}
              className="flex items-center gap-3 rounded-[var(--radius-sm)] px-2 py-2 hover:bg-[var(--bg-card-hover)]"
            >
              <span className="flex h-7 min-w-7 items-center justify-center rounded-full bg-[var(--coral-light)] px-2 text-xs font-bold text-[var(--coral-dark)]">
                {item.count}
              </span>
              <span className="min-w-0 flex-1">
                <span className="block text-sm font-medium">{label(item)}</span>
                <span className="block text-xs text-[var(--text-secondary)]">{detail(item)}</span>
              </span>
              <ChevronRight size={16} className="text-[var(--text-muted)] rtl:rotate-180" />
            </Link>
          </li>
        ))}
        {stockUnknown && (
          <li className="flex items-center gap-3 px-2 py-2 text-sm text-[var(--status-warning)]" role="alert">
            <AlertTriangle size={18} className="shrink-0" />
            <span className="flex-1">{t("overview.stockUnavailable")}</span>
            <button
              type="button"
              aria-label={`${t("common.retry")}: ${t("nav.inventar")}`}
              title={t("common.retry")}
              onClick={() => void inventory.refetch()}
              disabled={inventory.isFetching}
              className="rounded-[var(--radius-sm)] p-1 hover:bg-[var(--bg-card-hover)]"
            >
              <RefreshCw size={16} className={inventory.isFetching ? "animate-spin" : ""} />
            </button>
          </li>
        )}
        {items.length === 0 && !stockUnknown && (
          <li className="flex items-center gap-2 px-2 py-3 text-sm text-[var(--status-success)]">
            <CheckCircle2 size={18} />
            {t("dashboard.allClear")}
          </li>
        )}
      </ul>
    );
  }
  return (
    <Card title={t("dashboard.needsAttention")} testId="tile-attention">
      {body}
    </Card>
  );
}
