import { ErrorState } from "../../../core/components/ErrorState";
import { EmptyState } from "../../../core/components/EmptyState";
import { buttonSecondary } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useReportTemplates } from "../reportsQueries";

export function TemplatesTab() {
  const { t } = useI18n();
  const templates = useReportTemplates();
  const list = templates.data ?? [];
  return (
    <div className="flex flex-col gap-4" data-testid="report-templates">
      <div className="flex items-center justify-between gap-3">
        <h2 className="text-lg font-semibold">
          {list.length === 0
            ? t("meldungen.tabTemplates")
            : t(list.length === 1 ? "meldungen.templateCountOne" : "meldungen.templateCount", { count: list.length })}
        </h2>
        {/* Templates are made in the companion app's administration for now. */}
        <button type="button" className={buttonSecondary} disabled title={t("meldungen.newTemplateTooltip")}>
          {t("meldungen.newTemplate")}
        </button>
      </div>
      {templates.isLoading ? (
        <div className="grid gap-3 md:grid-cols-3" aria-busy="true">
          {[0, 1, 2].map((i) => (
            <div key={i} className="h-24 animate-pulse rounded-[var(--radius-md)] bg-[var(--status-neutral-bg)]" />
          ))}
        </div>
      ) : templates.error ? (
        <ErrorState error={templates.error} onRetry={() => void templates.refetch()} retrying={templates.isFetching} />
      ) : list.length === 0 ? (
        <EmptyState message={t("meldungen.noAnalytics")} subtext={t("meldungen.noAnalyticsHint")} />
      ) : (
        <ul className="grid gap-3 md:grid-cols-3">
          {list.map((template) => (
            <li
              key={template.id}
              className="flex flex-col gap-1 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4"
              data-testid="report-template"
            >
              <span className="text-2xl" aria-hidden="true">
                {template.icon}
              </span>
              <span className="font-semibold">{template.name}</span>
              {template.category && <span className="text-sm text-[var(--text-secondary)]">{template.category}</span>}
              {template.field_count !== undefined && (
                <span className="text-xs text-[var(--text-muted)]">
                  {t(template.field_count === 1 ? "meldungen.fieldCountOne" : "meldungen.fieldCount", {
                    count: template.field_count,
                  })}
                </span>
              )}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
