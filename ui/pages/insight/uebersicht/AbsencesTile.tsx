import { Link } from "react-router";
import { ErrorState } from "../../../core/components/ErrorState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { Card, Placeholders } from "../Card";
import { shortDay } from "../dates";
import type { DaySummary } from "../records";
import type { Source } from "../source";

export function AbsencesTile({ summary }: { summary: Source<DaySummary> }) {
  const { t, locale } = useI18n();
  const absences = summary.data?.absences.slice(0, 5) ?? [];
  return (
    <Card
      title={t("dashboard.absencesTitle")}
      aside={
        <Link to="/dashboard/schichten" className="text-xs font-medium text-[var(--coral)] hover:underline">
          {t("dashboard.viewAll")}
        </Link>
      }
      testId="tile-absences"
    >
      {summary.isLoading ? (
        <Placeholders count={3} height="h-8" />
      ) : summary.isError ? (
        <ErrorState
          variant="inline"
          error={summary.error}
          onRetry={() => void summary.refetch()}
          retrying={summary.isFetching}
        />
      ) : absences.length === 0 ? (
        <p className="py-2 text-sm text-[var(--text-muted)]">{t("dashboard.noAbsences")}</p>
      ) : (
        <ul className="flex flex-col gap-1">
          {absences.map((absence, index) => (
            <li key={`${absence.staff_name}-${index}`} className="flex items-center justify-between gap-2 py-1 text-sm">
              <span className="truncate font-medium">{absence.staff_name}</span>
              <span className="shrink-0 text-xs text-[var(--text-secondary)]">
                {t("dashboard.absenceRange", {
                  start: shortDay(absence.start_date, locale),
                  end: shortDay(absence.end_date, locale),
                })}
              </span>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}
