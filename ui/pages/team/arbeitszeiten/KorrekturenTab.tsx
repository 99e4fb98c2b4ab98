import { Avatar } from "../../../core/components/Avatar";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { CorrectionRequest } from "../api";
import { DecisionButtons } from "./DecisionButtons";
import { usePendingCorrections, useReviewCorrection } from "../queries";
import { clockTime, spanLabel, weekdayStamp } from "./clockFormat";
import { ListState } from "./ListState";
import { ReasonDialog } from "./ReasonDialog";
import { useDecision } from "./useDecision";

const AUTO_PREFIX = "Automatisch abgeschlossen";

export function KorrekturenTab() {
  const { t } = useI18n();
  const query = usePendingCorrections();
  const review = useReviewCorrection();
  const { rejecting, setRejecting, failure, busyId, decide } = useDecision<CorrectionRequest>(
    review,
    t("arbeitszeiten.korrekturen.actionFailed"),
  );

  const entries = query.data?.entries ?? [];
  const col = (k: "staff" | "clocked" | "correction" | "hoursNew" | "reason" | "submittedBy" | "actions") =>
    t(`arbeitszeiten.korrekturen.columns.${k}`);
  return (
    <ListState
      query={query}
      loadError={t("arbeitszeiten.korrekturen.loadError")}
      unknownError={t("arbeitszeiten.korrekturen.unknownError")}
      empty={
        entries.length === 0
          ? { title: t("arbeitszeiten.korrekturen.emptyTitle"), subtitle: t("arbeitszeiten.korrekturen.emptySubtitle") }
          : undefined
      }
    >
      {failure && (
        <p role="alert" className="mb-2 rounded-[var(--radius-sm)] bg-red-50 px-3 py-2 text-sm text-red-700">
          {failure}
        </p>
      )}
      <div className="overflow-x-auto">
        <table className="w-full text-sm" data-testid="corrections-table">
          <thead>
            <tr className="border-b border-[var(--border)] text-left text-xs text-[var(--text-secondary)]">
              {(["staff", "clocked", "correction", "hoursNew", "reason", "submittedBy", "actions"] as const).map(
                (k) => (
                  <th key={k} className="px-3 py-2 font-medium">
                    {col(k)}
                  </th>
                ),
              )}
            </tr>
          </thead>
          <tbody>
            {entries.map((r) => {
              const busy = busyId === r.id;
              return (
                <tr
                  key={r.id}
                  className={`border-b border-[var(--border)] align-top ${busy ? "opacity-60" : ""}`}
                  data-testid="correction-row"
                >
                  <td className="px-3 py-2">
                    <span className="flex items-center gap-2">
                      <Avatar name={r.staff_name ?? "?"} size={26} />
                      {r.staff_name}
                    </span>
                  </td>
                  <td className="px-3 py-2 whitespace-nowrap">
                    <div>{weekdayStamp(r.before_clock_in)}</div>
                    {r.before_clock_out ? (
                      <div>{weekdayStamp(r.before_clock_out)}</div>
                    ) : (
                      <div className="text-amber-700">{t("arbeitszeiten.korrekturen.noClockOut")}</div>
                    )}
                  </td>
                  <td className="px-3 py-2 whitespace-nowrap">
                    <div>{weekdayStamp(r.after_clock_in)}</div>
                    <div>{weekdayStamp(r.after_clock_out)}</div>
                  </td>
                  <td className="px-3 py-2 font-mono">{spanLabel(r.after_clock_in, r.after_clock_out)}</td>
                  <td className="px-3 py-2">
                    {r.reason?.startsWith(AUTO_PREFIX) && (
                      <span className="mr-1 rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-800">
                        {t("arbeitszeiten.korrekturen.autoBadge")}
                      </span>
                    )}
                    {r.reason || "—"}
                  </td>
                  <td className="px-3 py-2">
                    <div>{r.requested_by_name}</div>
                    <div className="text-xs text-[var(--text-muted)]">{weekdayStamp(r.created_at)}</div>
                  </td>
                  <td className="px-3 py-2">
                    <DecisionButtons
                      busy={busy}
                      approveLabel={t("arbeitszeiten.korrekturen.approve")}
                      rejectLabel={t("arbeitszeiten.korrekturen.reject")}
                      onApprove={() => decide(r, "approved")}
                      onReject={() => setRejecting(r)}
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
          title={t("arbeitszeiten.korrekturen.rejectDialog.title")}
          subtitle={t("arbeitszeiten.korrekturen.rejectDialog.description", {
            staffName: rejecting.staff_name ?? "—",
            from: clockTime(rejecting.after_clock_in),
            to: clockTime(rejecting.after_clock_out),
          })}
          label={t("arbeitszeiten.korrekturen.rejectDialog.reasonLabel")}
          placeholder={t("arbeitszeiten.korrekturen.rejectDialog.reasonPlaceholder")}
          hint={t("arbeitszeiten.korrekturen.rejectDialog.helperText")}
          confirm={t("arbeitszeiten.korrekturen.reject")}
          confirming={t("arbeitszeiten.korrekturen.rejectDialog.rejecting")}
          busy={review.isPending}
          onCancel={() => setRejecting(null)}
          onConfirm={(reason) => decide(rejecting, "rejected", reason)}
        />
      )}
    </ListState>
  );
}
