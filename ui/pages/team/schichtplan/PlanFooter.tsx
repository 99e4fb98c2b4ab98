import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { publishShift, type Shift } from "../api";
import { buttonPrimary } from "../Overlay";
import { teamKeys } from "../queries";
import { publishReport, type Figures } from "./grid";
import { useNotice } from "./useNotice";

interface Props {
  figures: Figures;
  unpublished: Shift[];
}

export function PlanFooter({ figures, unpublished }: Props) {
  const { t } = useI18n();
  const queryClient = useQueryClient();
  const [publishing, setPublishing] = useState(false);
  const report = useNotice();

  // Each shift is published on its own; the successes stand whatever the others do.
  const publishAll = async () => {
    setPublishing(true);
    try {
      const results = await Promise.allSettled(unpublished.map((s) => publishShift(s.id)));
      const r = publishReport(results);
      report.show(t(r.key, r.params));
    } catch {
      report.show(t("schichtplan.publishFailed"));
    } finally {
      // Until the plan is reloaded the old list would offer the same shifts again.
      await queryClient.invalidateQueries({ queryKey: teamKeys.shifts }).catch(() => undefined);
      setPublishing(false);
    }
  };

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
