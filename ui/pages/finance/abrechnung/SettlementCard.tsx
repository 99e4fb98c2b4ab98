import { ChevronDown, ChevronRight } from "lucide-react";
import { Avatar } from "../../../core/components/Avatar";
import { buttonSecondary } from "../../../core/components/controlStyles";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { instantText } from "../../../core/format/venueClock";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { euro } from "../euro";
import { useSettlementDetail } from "../queries";
import type { Settlement } from "../records";
import { differenceText, withinTolerance } from "./dayFigures";
import { formatCents } from "../../../core/format/money";

const badges: Record<string, { tone: string; label: MessageKey }> = {
  draft: { tone: "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]", label: "abrechnung.status.draft" },
  submitted: { tone: "bg-amber-100 text-amber-800", label: "abrechnung.status.submitted" },
  approved: { tone: "bg-green-100 text-green-800", label: "abrechnung.status.approved" },
  rejected: { tone: "bg-red-100 text-red-700", label: "abrechnung.status.rejected" },
};

export function StatusBadge({ status }: { status: string }) {
  const { t } = useI18n();
  const badge = badges[status];
  return (
    <span
      className={`rounded-full px-2 py-0.5 text-xs font-semibold ${(badge ?? badges.draft!).tone}`}
      data-testid="settlement-status"
    >
      {badge ? t(badge.label) : status}
    </span>
  );
}

interface Props {
  settlement: Settlement;
  index: number;
  expanded: boolean;
  busy: boolean;
  onToggle: () => void;
  onApprove: () => void;
  onReject: () => void;
}

/** One person's settlement of the day; expanded, its card payments and breakdown. */
export function SettlementCard({ settlement: s, index, expanded, busy, onToggle, onApprove, onReject }: Props) {
  const { t } = useI18n();
  const clock = useVenueClock();
  return (
    <article
      className="animate-fade-up rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]"
      style={{ animationDelay: `${index * 50}ms` }}
      data-testid="settlement-card"
    >
      <button
        type="button"
        className="flex w-full items-center gap-3 px-4 py-3 text-start"
        aria-expanded={expanded}
        onClick={onToggle}
      >
        <Avatar name={s.staff_name} />
        <span className="flex min-w-0 flex-1 flex-col">
          <span className="font-semibold">{s.staff_name}</span>
          <span className="text-xs text-[var(--text-muted)]">
            {s.submitted_at
              ? t("abrechnung.submittedAt", { time: instantText(s.submitted_at, { ...clock, locale: "de" }, "time") })
              : t("abrechnung.status.draft")}
          </span>
        </span>
        <span className="font-semibold tabular-nums">{euro(s.endbetrag_cents)}</span>
        <StatusBadge status={s.status} />
        {expanded ? <ChevronDown size={18} aria-hidden="true" /> : <ChevronRight size={18} aria-hidden="true" />}
      </button>
      {expanded && <SettlementDetail settlement={s} busy={busy} onApprove={onApprove} onReject={onReject} />}
    </article>
  );
}

function Line({ label, cents, strong = false }: { label: string; cents: number; strong?: boolean }) {
  return (
    <div className={`flex justify-between ${strong ? "font-bold" : ""}`}>
      <span>{label}</span>
      <span className="tabular-nums">{euro(cents)}</span>
    </div>
  );
}

const breakdown: [MessageKey, keyof Settlement][] = [
  ["abrechnung.breakdownCash", "cash_total_cents"],
  ["abrechnung.breakdownEc", "ec_total_cents"],
  ["abrechnung.breakdownTip", "trinkgeld_cents"],
  ["abrechnung.breakdownVouchers", "gutscheine_cents"],
  ["abrechnung.breakdownVoids", "storno_cents"],
  ["abrechnung.breakdownOther", "sonstiges_cents"],
];

function SettlementDetail({
  settlement: s,
  busy,
  onApprove,
  onReject,
}: Omit<Props, "index" | "expanded" | "onToggle">) {
  const { t } = useI18n();
  const detail = useSettlementDetail(s.id);
  const payments = detail.data ?? [];
  return (
    <div
      className="flex flex-col gap-3 border-t border-[var(--border)] px-4 py-3 text-sm"
      data-testid="settlement-detail"
    >
      {payments.length > 0 && (
        <section>
          <h3 className="mb-1 font-semibold">{t("abrechnung.ecTransactionsHeading")}</h3>
          <ul>
            {payments.map((p) => (
              <li key={p.id} className="flex justify-between">
                <span>{p.card_last_four ? `•••• ${p.card_last_four}` : t("abrechnung.ecPaymentFallback")}</span>
                <span className="tabular-nums">{euro(p.amount_cents)}</span>
              </li>
            ))}
          </ul>
        </section>
      )}
      <section className="flex flex-col gap-0.5">
        {breakdown
          .filter(([, field]) => s[field] !== 0)
          .map(([label, field]) => (
            <Line key={field} label={t(label)} cents={s[field] as number} />
          ))}
        <hr className="my-1 border-[var(--border)]" />
        <Line label={t("abrechnung.amount")} cents={s.betrag_cents} />
        <Line label={t("abrechnung.surcharge")} cents={s.surcharge_cents} />
        <Line label={t("abrechnung.finalAmount")} cents={s.endbetrag_cents} strong />
      </section>
      {s.kassendifferenz_cents !== null && (
        <div className="flex justify-between">
          <span>{t("abrechnung.cashDifference")}</span>
          <span
            className={`tabular-nums font-semibold ${withinTolerance(s.kassendifferenz_cents) ? "text-green-700" : "text-red-700"}`}
            data-testid="settlement-difference"
          >
            {differenceText(s.kassendifferenz_cents, formatCents)}
          </span>
        </div>
      )}
      {s.time_to_complete_seconds !== null && (
        <p className="text-xs text-[var(--text-muted)]">
          {t("abrechnung.completedIn", { minutes: Math.round(s.time_to_complete_seconds / 60) })}
        </p>
      )}
      {s.notes && <p className="italic text-[var(--text-secondary)]">{s.notes}</p>}
      {s.status === "rejected" && s.rejection_reason && (
        <p className="text-red-700" data-testid="rejection-reason">
          {t("abrechnung.rejectionReasonTooltip")}: {s.rejection_reason}
        </p>
      )}
      {s.status === "submitted" && (
        <div className="flex gap-2">
          <button
            type="button"
            className={`${buttonSecondary} border-green-600 text-green-700`}
            disabled={busy}
            onClick={onApprove}
          >
            {t("abrechnung.approve")}
          </button>
          <button
            type="button"
            className={`${buttonSecondary} border-red-600 text-red-700`}
            disabled={busy}
            onClick={onReject}
          >
            {t("abrechnung.reject")}
          </button>
        </div>
      )}
    </div>
  );
}
