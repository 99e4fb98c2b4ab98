import { Avatar } from "../../../core/components/Avatar";
import { DataTable, type Column } from "../../../core/components/DataTable";
import { DecisionButtons } from "../../../core/components/DecisionButtons";
import { ReasonDialog } from "../../../core/components/ReasonDialog";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { CorrectionRequest } from "../api";
import { usePendingCorrections, useReviewCorrection } from "../queries";
import { clockTime, spanLabel, weekdayStamp } from "./clockFormat";
import { FailureLine } from "./FailureLine";
import { useDecision } from "./useDecision";

const AUTO_PREFIX = "Automatisch abgeschlossen";

/** Corrections of clock times that staff asked for, waiting for a manager's decision. */
export function KorrekturenTab() {
  const { t } = useI18n();
  const clock = useVenueClock();
  const query = usePendingCorrections();
  const review = useReviewCorrection();
  const { rejecting, setRejecting, cancelRejecting, failure, busyId, decide } = useDecision<CorrectionRequest>(
    review,
    t("arbeitszeiten.korrekturen.actionFailed"),
  );
  const col = (k: "staff" | "clocked" | "correction" | "hoursNew" | "reason" | "submittedBy" | "actions") =>
    t(`arbeitszeiten.korrekturen.columns.${k}`);

  const columns: Column<CorrectionRequest>[] = [
    {
      key: "staff",
      header: col("staff"),
      cell: (r) => (
        <span className="flex items-center gap-2">
          <Avatar name={r.staff_name ?? "?"} size={26} />
          {r.staff_name}
        </span>
      ),
      sortValue: (r) => r.staff_name,
    },
    {
      key: "clocked",
      header: col("clocked"),
      cell: (r) => (
        <>
          <div>{weekdayStamp(r.before_clock_in, clock)}</div>
          {r.before_clock_out ? (
            <div>{weekdayStamp(r.before_clock_out, clock)}</div>
          ) : (
            <div className="text-amber-700">{t("arbeitszeiten.korrekturen.noClockOut")}</div>
          )}
        </>
      ),
      sortValue: (r) => r.before_clock_in,
      className: "whitespace-nowrap",
    },
    {
      key: "correction",
      header: col("correction"),
      cell: (r) => (
        <>
          <div>{weekdayStamp(r.after_clock_in, clock)}</div>
          <div>{weekdayStamp(r.after_clock_out, clock)}</div>
        </>
      ),
      className: "whitespace-nowrap",
    },
    {
      key: "hours",
      header: col("hoursNew"),
      cell: (r) => spanLabel(r.after_clock_in, r.after_clock_out),
      className: "font-mono",
    },
    {
      key: "reason",
      header: col("reason"),
      cell: (r) => (
        <>
          {r.reason?.startsWith(AUTO_PREFIX) && (
            <span className="mr-1 rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-800">
              {t("arbeitszeiten.korrekturen.autoBadge")}
            </span>
          )}
          {r.reason || "—"}
        </>
      ),
    },
    {
      key: "submitted",
      header: col("submittedBy"),
      cell: (r) => (
        <>
          <div>{r.requested_by_name}</div>
          <div className="text-xs text-[var(--text-muted)]">{weekdayStamp(r.created_at, clock)}</div>
        </>
      ),
      sortValue: (r) => r.created_at,
    },
  ];

  return (
    <>
      {!rejecting && <FailureLine text={failure} />}
      <DataTable
        columns={columns}
        rows={query.data?.entries ?? []}
        rowKey={(r) => r.id}
        query={query}
        failedTitle={t("arbeitszeiten.korrekturen.loadError")}
        empty={{
          title: t("arbeitszeiten.korrekturen.emptyTitle"),
          subtitle: t("arbeitszeiten.korrekturen.emptySubtitle"),
        }}
        rowActions={{
          header: col("actions"),
          cell: (r) => (
            <DecisionButtons
              busy={busyId === r.id}
              approveLabel={t("arbeitszeiten.korrekturen.approve")}
              rejectLabel={t("arbeitszeiten.korrekturen.reject")}
              onApprove={() => decide(r, "approved")}
              onReject={() => setRejecting(r)}
            />
          ),
        }}
        isBusy={(r) => busyId === r.id}
        rowClassName="align-top"
        testId="corrections-table"
        rowTestId="correction-row"
      />
      {rejecting && (
        <ReasonDialog
          title={t("arbeitszeiten.korrekturen.rejectDialog.title")}
          subtitle={t("arbeitszeiten.korrekturen.rejectDialog.description", {
            staffName: rejecting.staff_name ?? "—",
            from: clockTime(rejecting.after_clock_in, clock),
            to: clockTime(rejecting.after_clock_out, clock),
          })}
          // The reason is kept in the audit log, and the label says so, as on the clock-entry refusal.
          label={t("arbeitszeiten.rejectReasonLabel")}
          placeholder={t("arbeitszeiten.korrekturen.rejectDialog.reasonPlaceholder")}
          hint={t("arbeitszeiten.korrekturen.rejectDialog.helperText")}
          confirm={t("arbeitszeiten.korrekturen.reject")}
          confirming={t("arbeitszeiten.korrekturen.rejectDialog.rejecting")}
          busy={review.isPending}
          error={failure}
          onCancel={cancelRejecting}
          onConfirm={(reason) => decide(rejecting, "rejected", reason)}
        />
      )}
    </>
  );
}
