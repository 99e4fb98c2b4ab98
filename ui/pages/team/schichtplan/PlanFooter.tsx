import { buttonPrimary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { usePublishShifts } from "../queries";
import { publishReport, type Figures } from "./grid";

interface Props {
  /** Undefined while the shifts are still loading: no figure is shown before it is known. */
  figures: Figures | undefined;
  /** Drafts and published shifts changed since; empty and absent for a read view. */
  unpublished: Shift[] | undefined;
}

export function PlanFooter({ figures, unpublished }: Props) {
  const { t } = useI18n();
  const publish = usePublishShifts();
  // The button stays busy until the plan has reloaded: the old list would offer the same shifts again.
  const publishing = publish.isPending;

  // Each shift is published on its own; the report counts the successes and the failures.
  const publishAll = (shifts: Shift[]) =>
    publish.mutate(
      shifts.map((s) => s.id),
      {
        onSuccess: (results) => {
          const r = publishReport(results);
          const failed = r.key === "schichtplan.publishedPartial";
          showToast(t(r.key, r.params), { tone: failed ? "warning" : "info", topic: "plan-publish", duration: 4000 });
        },
        onError: (error) =>
          showToast(refusalMessage(error, t("schichtplan.publishFailed"), t), { tone: "error", topic: "plan-publish" }),
      },
    );

  const stat = (value: number | undefined, label: string, className = "") => (
    <span className={`flex items-baseline gap-1 ${className}`}>
      <strong className="text-base tabular-nums">{value ?? "—"}</strong>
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
      {stat(figures?.totalShifts, t("schichtplan.shiftsLabel"))}
      {stat(figures?.totalHours, t("schichtplan.hoursLabel"))}
      {stat(figures?.staffWithShift, t("schichtplan.staffLabel"))}
      {figures && figures.openCount > 0 && stat(figures.openCount, t("schichtplan.openLabel"), "text-red-600")}
      {unpublished && (
        <button
          type="button"
          className={`${buttonPrimary} ml-auto`}
          disabled={unpublished.length === 0 || publishing}
          title={unpublished.length === 0 ? t("schichtplan.allPublishedTitle") : undefined}
          onClick={() => publishAll(unpublished)}
          data-testid="publish-all"
        >
          {publishing
            ? t("schichtplan.publishing")
            : unpublished.length > 0
              ? t("schichtplan.publishCount", { count: unpublished.length })
              : t("schichtplan.publish")}
        </button>
      )}
    </footer>
  );
}
