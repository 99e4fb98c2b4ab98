import { Avatar } from "../../../core/components/Avatar";
import { DataTable, type Column } from "../../../core/components/DataTable";
import { DecisionButtons } from "../../../core/components/DecisionButtons";
import { ReasonDialog } from "../../../core/components/ReasonDialog";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { dayText } from "../../../core/format/venueClock";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { ClockEntry } from "../api";
import { usePendingReview, useReviewEntry } from "../queries";
import { clockTime, hoursLabel } from "./clockFormat";
import { FailureLine } from "./FailureLine";
import { useDecision } from "./useDecision";

/** Clock entries waiting for a manager's approval. */
export function ZeitfreigabeTab() {
  const { t, locale } = useI18n();
  const clock = useVenueClock();
  const query = usePendingReview();
  const review = useReviewEntry();
  const { rejecting, setRejecting, cancelRejecting, failure, busyId, decide } = useDecision<ClockEntry>(
    review,
    t("mitarbeiter.actionFailed"),
  );

  const columns: Column<ClockEntry>[] = [
    {
      key: "staff",
      header: t("arbeitszeiten.colStaff"),
      cell: (entry) => (
        <span className="flex items-center gap-2">
          <Avatar name={entry.staff_name ?? "?"} size={26} />
          {entry.staff_name}
        </span>
      ),
      sortValue: (entry) => entry.staff_name,
    },
    {
      key: "date",
      header: t("arbeitszeiten.colDate"),
      cell: (entry) => dayText(entry.work_date, locale),
      sortValue: (entry) => entry.clock_in ?? entry.work_date,
      className: "whitespace-nowrap",
    },
    {
      key: "in",
      header: t("arbeitszeiten.colClockIn"),
      cell: (entry) => clockTime(entry.clock_in, clock),
      className: "font-mono whitespace-nowrap",
    },
    {
      key: "out",
      header: t("arbeitszeiten.colClockOut"),
      cell: (entry) => clockTime(entry.clock_out, clock),
      className: "font-mono whitespace-nowrap",
    },
    {
      key: "hours",
      header: t("arbeitszeiten.colHours"),
      cell: (entry) => hoursLabel(entry.actual_hours ?? entry.total_hours),
      sortValue: (entry) => entry.actual_hours ?? entry.total_hours,
      className: "font-mono",
    },
    {
      key: "break",
      header: t("arbeitszeiten.colBreak"),
      cell: (entry) =>
        (entry.break_minutes ?? 0) > 0 ? t("arbeitszeiten.breakMinutes", { count: entry.break_minutes! }) : "—",
      className: "whitespace-nowrap",
    },
    {
      key: "type",
      header: t("arbeitszeiten.colType"),
      cell: (entry) =>
        entry.is_unplanned ? (
          <span className="rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-800">
            {t("arbeitszeiten.unplanned")}
          </span>
        ) : (
          <span className="rounded-full bg-blue-100 px-2 py-0.5 text-xs text-blue-800">
            {t("arbeitszeiten.planned")}
          </span>
        ),
    },
  ];

  return (
    <>
      {!rejecting && <FailureLine text={failure} />}
      <DataTable
        columns={columns}
        rows={query.data?.entries ?? []}
        rowKey={(entry) => entry.id}
        query={query}
        failedTitle={t("arbeitszeiten.loadError")}
        empty={{ title: t("arbeitszeiten.empty") }}
        rowActions={{
          header: t("arbeitszeiten.colActions"),
          cell: (entry) => (
            <DecisionButtons
              busy={busyId === entry.id}
              approveLabel={t("arbeitszeiten.approve")}
              rejectLabel={t("arbeitszeiten.reject")}
              onApprove={() => decide(entry, "approved")}
              onReject={() => setRejecting(entry)}
            />
          ),
        }}
        isBusy={(entry) => busyId === entry.id}
        testId="approval-table"
        rowTestId="approval-row"
      />
      {rejecting && (
        <ReasonDialog
          title={t("arbeitszeiten.rejectDialogTitle")}
          subtitle={[
            rejecting.staff_name,
            dayText(rejecting.work_date, locale),
            `${clockTime(rejecting.clock_in, clock)}–${clockTime(rejecting.clock_out, clock)}`,
          ].join(" · ")}
          label={t("arbeitszeiten.rejectReasonLabel")}
          placeholder={t("arbeitszeiten.rejectReasonPlaceholder")}
          hint={t("arbeitszeiten.rejectReasonHint")}
          confirm={t("arbeitszeiten.reject")}
          confirming={t("arbeitszeiten.rejecting")}
          busy={review.isPending}
          error={failure}
          onCancel={cancelRejecting}
          onConfirm={(reason) => decide(rejecting, "rejected", reason)}
        />
      )}
    </>
  );
}
