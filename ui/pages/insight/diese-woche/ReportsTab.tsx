import { CheckCircle2, Clock } from "lucide-react";
import { ErrorState } from "../../../core/components/ErrorState";
import { useBriefingHistory } from "../../../core/data/sharedQueries";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { Card, Placeholders } from "../Card";
import { longDate, shortDay } from "../dates";
import { normaliseReports } from "../records";
import { useNow } from "../useNow";

export function ReportsTab() {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const now = useNow();
  const history = useBriefingHistory();
  const reports = normaliseReports(history.data ?? []);

  return (
    <div className="flex flex-col gap-4" data-testid="reports-tab">
      <header>
        <p className="text-xs text-[var(--text-secondary)]">{longDate(now, zone, locale)}</p>
        <h1 className="text-2xl font-bold">{t("briefings.title")}</h1>
        <p className="text-sm text-[var(--text-secondary)]">{t("briefings.subtitle")}</p>
      </header>
      {history.isLoading ? (
        <Placeholders count={3} height="h-16" />
      ) : history.isError ? (
        <ErrorState
          title={t("week.reportsFailed")}
          error={history.error}
          onRetry={() => void history.refetch()}
          retrying={history.isFetching}
        />
      ) : reports.length === 0 ? (
        <Card>
          <div className="py-8 text-center">
            <p className="text-sm font-medium">{t("briefings.empty")}</p>
            <p className="text-xs text-[var(--text-muted)]">{t("briefings.emptySub")}</p>
          </div>
        </Card>
      ) : (
        <ul className="flex flex-col gap-2">
          {reports.map((report) => (
            <li
              key={report.id}
              className="flex items-start gap-3 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4"
              data-testid="report-entry"
            >
              {report.is_read ? (
                <CheckCircle2 size={20} className="mt-0.5 shrink-0 text-[var(--status-success)]" />
              ) : (
                <Clock size={20} className="mt-0.5 shrink-0 text-[var(--coral)]" />
              )}
              <div className="min-w-0 flex-1">
                <p className="flex flex-wrap items-center gap-2 text-sm font-semibold">
                  {t("briefings.week", {
                    weekNumber: report.week_number ?? "",
                    dateFrom: shortDay(report.date_from, locale),
                    dateTo: shortDay(report.date_to, locale, true),
                  })}
                  {!report.is_read && (
                    <span className="rounded-full bg-[var(--coral)] px-2 py-0.5 text-xs font-medium text-white">
                      {t("common.new")}
                    </span>
                  )}
                </p>
                <p className="text-sm text-[var(--text-secondary)]">{report.summary_line}</p>
              </div>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
