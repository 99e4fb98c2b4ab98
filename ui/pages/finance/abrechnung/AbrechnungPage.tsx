import { ChevronLeft, ChevronRight, Lock, Receipt } from "lucide-react";
import { useState } from "react";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { failureDetail, ListState } from "../../../core/components/ListState";
import { ReasonDialog } from "../../../core/components/ReasonDialog";
import { showToast } from "../../../core/components/toasts";
import { useKassenschnitt, useSettlementsReview } from "../../../core/data/sharedQueries";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { plusDays } from "../../../core/format/dates";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { businessDay } from "../businessDay";
import { euro } from "../euro";
import { useApproveSettlement, useFinalizeDay, useRejectSettlement } from "../queries";
import { dayFinalized, dayReport, settlementsOf } from "../records";
import { dayFigures, finalizeBlock, type FinalizeBlock } from "./dayFigures";
import { DayFiguresRow } from "./DayFiguresRow";
import { dayLabel } from "./dayLabel";
import { FinanceTabs } from "./FinanceTabs";
import { KassenschnittDialog } from "./KassenschnittDialog";
import { SettlementCard } from "./SettlementCard";

const blockReason: Record<Exclude<FinalizeBlock, "none" | "final">, MessageKey> = {
  noSettlements: "abrechnung.finalizeBlocked.noSettlements",
  waiting: "abrechnung.finalizeBlocked.waiting",
  noApproved: "abrechnung.finalizeBlocked.noApproved",
  noKassenschnitt: "abrechnung.finalizeBlocked.noKassenschnitt",
};

/** One business day's settlements: decide each, record the register's report, close the day into the cash book. */
export default function AbrechnungPage() {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const [day, setDay] = useState(() => businessDay(zone));
  const [expanded, setExpanded] = useState<string | null>(null);
  const [rejecting, setRejecting] = useState<string | null>(null);
  const [reportOpen, setReportOpen] = useState(false);

  const review = useSettlementsReview(day);
  const reports = useKassenschnitt(day);
  const approve = useApproveSettlement(day);
  const reject = useRejectSettlement(day);
  const finalize = useFinalizeDay(day);

  const settlements = settlementsOf(review.data);
  const report = dayReport(reports.data);
  const final = dayFinalized(reports.data);
  const figures = dayFigures(settlements, report);
  const block = finalizeBlock(figures, settlements.length, report !== null, final);

  const move = (by: number) => {
    setDay((d) => plusDays(d, by));
    setExpanded(null);
  };
  const onApprove = (id: string) =>
    approve.mutate(id, {
      onSuccess: () => showToast(t("abrechnung.toastApproved")),
      onError: () => showToast(t("abrechnung.toastApproveFailed"), { tone: "error" }),
    });
  const onFinalize = () =>
    finalize.mutate(day, {
      onSuccess: () => showToast(t("abrechnung.toastFinalized")),
      onError: (error) =>
        showToast(`${t("abrechnung.toastFinalizeFailed")}: ${error.message}`, { tone: "error", duration: 6000 }),
    });

  return (
    <div className="flex flex-col gap-5 pb-20" data-testid="abrechnung-page" data-day={day}>
      <header className="flex flex-wrap items-center justify-between gap-3">
        <div className="flex flex-col gap-2">
          <h1 className="text-2xl font-bold">{t("nav.abrechnung")}</h1>
          <FinanceTabs />
        </div>
        <div className="flex items-center gap-2">
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => move(-1)}
            aria-label={t("abrechnung.previousDay")}
          >
            <ChevronLeft size={16} />
          </button>
          <span className="min-w-56 text-center font-semibold" data-testid="abrechnung-day">
            {dayLabel(day, locale)}
          </span>
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => move(1)}
            aria-label={t("abrechnung.nextDay")}
          >
            <ChevronRight size={16} />
          </button>
        </div>
      </header>

      <DayFiguresRow figures={figures} />

      <section className="flex flex-wrap items-center gap-3 text-sm">
        {report ? (
          <span data-testid="kassenschnitt-summary">
            <Receipt size={14} className="me-1 inline" aria-hidden="true" />
            {t("abrechnung.kassenschnitt.summary", { revenue: euro(report.total_revenue_cents) })}
          </span>
        ) : null}
        {reports.error ? (
          <span role="alert" className="text-red-700">
            {failureDetail(reports.error, t)}
          </span>
        ) : null}
        {final ? (
          <span className="flex items-center gap-1 font-semibold text-green-700" data-testid="day-final">
            <Lock size={14} aria-hidden="true" /> {t("abrechnung.dayFinalized")}
          </span>
        ) : (
          !reports.isLoading &&
          !reports.error && (
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => setReportOpen(true)}
              data-testid="kassenschnitt-open"
            >
              {t(report ? "abrechnung.kassenschnitt.correctTitle" : "abrechnung.kassenschnitt.title")}
            </button>
          )
        )}
      </section>

      <ListState query={review} empty={settlements.length === 0 ? { title: t("abrechnung.emptyState") } : undefined}>
        <div className="flex flex-col gap-2">
          {settlements.map((s, index) => (
            <SettlementCard
              key={s.id}
              settlement={s}
              index={index}
              expanded={expanded === s.id}
              busy={
                (approve.isPending && approve.variables === s.id) || (reject.isPending && reject.variables?.id === s.id)
              }
              onToggle={() => setExpanded((open) => (open === s.id ? null : s.id))}
              onApprove={() => onApprove(s.id)}
              onReject={() => {
                reject.reset();
                setRejecting(s.id);
              }}
            />
          ))}
        </div>
      </ListState>

      {settlements.length > 0 && (
        <footer className="sticky bottom-0 flex flex-wrap items-center justify-between gap-3 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] px-4 py-3 shadow-[var(--shadow-md)]">
          <span className="text-sm">
            <span
              className={`font-bold ${figures.approved === settlements.length ? "text-green-700" : ""}`}
              data-testid="approved-of-total"
            >
              {t("abrechnung.approvedOfTotal", { approved: figures.approved, total: settlements.length })}
            </span>{" "}
            {t("abrechnung.approvedSuffix")}
            {block !== "none" && block !== "final" && (
              <span className="ms-3 text-[var(--text-muted)]" data-testid="finalize-block">
                {t(blockReason[block])}
              </span>
            )}
          </span>
          {!final && (
            <button
              type="button"
              className={buttonPrimary}
              disabled={block !== "none" || finalize.isPending}
              onClick={onFinalize}
              data-testid="finalize-day"
            >
              {finalize.isPending ? t("abrechnung.finalizing") : t("abrechnung.finalizeDay")}
            </button>
          )}
        </footer>
      )}

      {rejecting && (
        <ReasonDialog
          title={t("abrechnung.rejectModal.title")}
          subtitle={t("abrechnung.rejectModal.description")}
          label={t("abrechnung.rejectModal.reasonLabel")}
          placeholder={t("abrechnung.rejectModal.reasonPlaceholder")}
          hint=""
          confirm={t("abrechnung.reject")}
          confirming={t("abrechnung.rejecting")}
          busy={reject.isPending}
          error={reject.error ? reject.error.message || t("abrechnung.rejectModal.rejectFailed") : undefined}
          onCancel={() => setRejecting(null)}
          onConfirm={(reason) =>
            reject.mutate(
              { id: rejecting, reason },
              {
                onSuccess: () => {
                  showToast(t("abrechnung.toastRejected"));
                  setRejecting(null);
                },
              },
            )
          }
        />
      )}
      {reportOpen && <KassenschnittDialog day={day} current={report} onClose={() => setReportOpen(false)} />}
    </div>
  );
}
