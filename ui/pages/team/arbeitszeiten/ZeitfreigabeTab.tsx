import { Avatar } from "../../../core/components/Avatar";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { ClockEntry } from "../api";
import { DecisionButtons } from "./DecisionButtons";
import { usePendingReview, useReviewEntry } from "../queries";
import { clockTime, hoursLabel, weekdayDate } from "./clockFormat";
import { ListState } from "./ListState";
import { ReasonDialog } from "./ReasonDialog";
import { useDecision } from "./useDecision";

export function ZeitfreigabeTab() {
  const { t } = useI18n();
  const query = usePendingReview();
  const review = useReviewEntry();
  const { rejecting, setRejecting, failure, busyId, decide } = useDecision<ClockEntry>(
    review,
    t("mitarbeiter.actionFailed"),
  );

  const entries = query.data?.entries ?? [];
  const head = [
    "colStaff",
    "colDate",
    "colClockIn",
    "colClockOut",
    "colHours",
    "colBreak",
    "colType",
    "colActions",
  ] as const;
  return (
    <ListState
      query={query}
      loadError={t("arbeitszeiten.loadError")}
      unknownError={t("arbeitszeiten.korrekturen.unknownError")}
      empty={entries.length === 0 ? { title: t("arbeitszeiten.empty") } : undefined}
    >
      {failure && (
        <p role="alert" className="mb-2 rounded-[var(--radius-sm)] bg-red-50 px-3 py-2 text-sm text-red-700">
          {failure}
        </p>
      )}
      <div className="overflow-x-auto">
        <table className="w-full text-sm" data-testid="approval-table">
          <thead>
            <tr className="border-b border-[var(--border)] text-left text-xs text-[var(--text-secondary)]">
              {head.map((k) => (
                <th key={k} className="px-3 py-2 font-medium">
                  {t(`arbeitszeiten.${k}`)}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {entries.map((entry) => {
              const busy = busyId === entry.id;
              return (
                <tr
                  key={entry.id}
                  className={`border-b border-[var(--border)] ${busy ? "opacity-60" : ""}`}
                  data-testid="approval-row"
                >
                  <td className="px-3 py-2">
                    <span className="flex items-center gap-2">
                      <Avatar name={entry.staff_name ?? "?"} size={26} />
                      {entry.staff_name}
                    </span>
                  </td>
                  <td className="px-3 py-2 whitespace-nowrap">{weekdayDate(entry.work_date)}</td>
                  <td className="px-3 py-2 font-mono">{clockTime(entry.clock_in)}</td>
                  <td className="px-3 py-2 font-mono">{clockTime(entry.clock_out)}</td>
                  <td className="px-3 py-2 font-mono">{hoursLabel(entry.actual_hours ?? entry.total_hours)}</td>
                  <td className="px-3 py-2">
                    {(entry.break_minutes ?? 0) > 0
                      ? t("arbeitszeiten.breakMinutes", { count: entry.break_minutes! })
                      : "—"}
                  </td>
                  <td className="px-3 py-2">
                    {entry.is_unplanned ? (
                      <span className="rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-800">
                        {t("arbeitszeiten.unplanned")}
                      </span>
                    ) : (
                      <span className="rounded-full bg-blue-100 px-2 py-0.5 text-xs text-blue-800">
                        {t("arbeitszeiten.planned")}
                      </span>
                    )}
                  </td>
                  <td className="px-3 py-2">
                    <DecisionButtons
                      busy={busy}
                      approveLabel={t("arbeitszeiten.approve")}
                      rejectLabel={t("arbeitszeiten.reject")}
                      onApprove={() => decide(entry, "approved")}
                      onReject={() => setRejecting(entry)}
                    />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      {rejecting && (
        <ReasonDialog
          title={t("arbeitszeiten.rejectDialogTitle")}
          subtitle={[
            rejecting.staff_name,
            weekdayDate(rejecting.work_date),
            `${clockTime(rejecting.clock_in)}–${clockTime(rejecting.clock_out)}`,
          ].join(" · ")}
          label={t("arbeitszeiten.rejectReasonLabel")}
          placeholder={t("arbeitszeiten.rejectReasonPlaceholder")}
          hint={t("arbeitszeiten.rejectReasonHint")}
          confirm={t("arbeitszeiten.reject")}
          confirming={t("arbeitszeiten.rejecting")}
          busy={review.isPending}
          onCancel={() => setRejecting(null)}
          onConfirm={(reason) => decide(rejecting, "rejected", reason)}
        />
      )}
    </ListState>
  );
}
