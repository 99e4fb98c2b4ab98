import { buttonPrimary } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { usePublishShifts } from "../queries";
import { publishReport, type Figures } from "./grid";
import { useNotice } from "./useNotice";

interface Props {
  figures: Figures;
  unpublished: Shift[];
}

export function PlanFooter({ figures, unpublished }: Props) {
  const { t } = useI18n();
  const publish = usePublishShifts();
  const report = useNotice();
  // The button stays busy until the plan has reloaded: the old list would offer the same shifts again.
  const publishing = publish.isPending;

  // Each shift is published on its own; the report counts the successes and the failures.
  const publishAll = () =>
    publish.mutate(
      unpublished.map((s) => s.id),
      {
        onSuccess: (results) => {
          const r = publishReport(results);
          report.show(t(r.key, r.params));
        },
      },
    );

  const stat = (value: number, label: string, className = "") => (
    <span className={`flex items-baseline gap-1 ${className}`}>
      <strong className="text-base">{value}</strong>
      <span className="text-xs text-[var(--text-secondary)]">{label}</span>
    </span>
  );
  return (
    <footer
      className="flex flex-wrap items-center gap-4 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] px-4 py-3"
      data-testid="plan-footer"
    >
      <span className="text-xs font-semibold tracking-wide text-[var(--text-muted)] uppercase">
        {t("schichtplan.statsLabel")}
      </span>
      {stat(figures.totalShifts, t("schichtplan.shiftsLabel"))}
      {stat(figures.totalHours, t("schichtplan.hoursLabel"))}
      {stat(figures.staffWithShift, t("schichtplan.staffLabel"))}
      {figures.openCount > 0 && stat(figures.openCount, t("schichtplan.openLabel"), "text-red-600")}
      <span className="ml-auto text-sm text-[var(--text-secondary)]" role="status" data-testid="publish-report">
        {report.notice}
      </span>
      <button
        type="button"
        className={buttonPrimary}
        disabled={unpublished.length === 0 || publishing}
        title={unpublished.length === 0 ? t("schichtplan.allPublishedTitle") : undefined}
        onClick={publishAll}
        data-testid="publish-all"
      >
        {publishing
          ? t("schichtplan.publishing")
          : unpublished.length > 0
            ? t("schichtplan.publishCount", { count: unpublished.length })
            : t("schichtplan.publish")}
      </button>
    </footer>
  );
}
