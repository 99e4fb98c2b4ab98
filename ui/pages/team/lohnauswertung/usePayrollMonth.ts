import { useMemo } from "react";
import { usePayrollSummary } from "../../../core/data/sharedQueries";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useLohnauswertung } from "../staffQueries";
import { evaluationOf, monthRows, rowsOf } from "./payroll";

/** A month's payroll from the evaluation, with the summary standing in for rows it lacks. */
export function usePayrollMonth(month: string) {
  const { t } = useI18n();
  const [year, monthNumber] = month.split("-").map(Number) as [number, number];
  const evaluationQuery = useLohnauswertung(month);
  const summaryQuery = usePayrollSummary(monthNumber, year);
  const fallback = t("lohnauswertung.areaFallback");
  const evaluation = useMemo(
    () => (evaluationQuery.data === undefined ? undefined : evaluationOf(evaluationQuery.data, fallback)),
    [evaluationQuery.data, fallback],
  );
  const summary = useMemo(
    () => (summaryQuery.data === undefined ? undefined : rowsOf(summaryQuery.data, fallback)),
    [summaryQuery.data, fallback],
  );
  return {
    evaluation,
    rows: monthRows(evaluation, summary),
    loading: evaluationQuery.isLoading && summaryQuery.isLoading,
    failed: Boolean(evaluationQuery.error) && Boolean(summaryQuery.error),
    error: evaluationQuery.error ?? summaryQuery.error,
  };
}
