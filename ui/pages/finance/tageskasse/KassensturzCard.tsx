import { AlertTriangle, Check, Info } from "lucide-react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { DaySummary } from "./tillRecords";
import { tillMoney } from "./tillMoney";

const row = "flex justify-between gap-3 py-0.5";

/** Expected against declared or counted cash; final once counted or the day is no longer open. */
export function KassensturzCard({ summary, dayStatus }: { summary: DaySummary; dayStatus: string }) {
  const { t } = useI18n();
  const k = summary.kassensturz;
  const counted = k.declared_source === "counted_drawer";
  const final = counted || (summary.status || dayStatus) !== "open";
  const zero = k.discrepancy_cents === 0;
  return (
    <section
      className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4 text-sm"
      data-testid="kassensturz"
    >
      <h2 className="mb-2 text-base font-semibold">{t("tageskasse.kassensturzTitle")}</h2>
      <div className={row}>
        <span>{t("tageskasse.startingFloat")}</span>
        <span className="tabular-nums">{tillMoney(k.starting_float_cents)}</span>
      </div>
      <div className={row}>
        <span>{t("tageskasse.cashSalesGross")}</span>
        <span className="tabular-nums">{tillMoney(k.cash_sales_gross_cents)}</span>
      </div>
      <div className={row}>
        <span>{t("tageskasse.adjustments")}</span>
        <span className="tabular-nums">{tillMoney(k.adjustments_cents)}</span>
      </div>
      <div className={row}>
        <span>{t("tageskasse.payouts")}</span>
        <span className="tabular-nums">− {tillMoney(k.payouts_cents)}</span>
      </div>
      <hr className="my-1 border-[var(--border)]" />
      <div className={`${row} font-bold`}>
        <span>{t("tageskasse.expectedBalance")}</span>
        <span className="tabular-nums">{tillMoney(k.expected_drawer_cents)}</span>
      </div>
      <div className={`${row} font-bold`}>
        <span>{t(counted ? "tageskasse.countedDrawerBalance" : "tageskasse.declaredFromReports")}</span>
        <span className="tabular-nums">{tillMoney(k.declared_cash_cents)}</span>
      </div>
      {counted && (
        <div className={row}>
          <span>{t("tageskasse.ofWhichReports")}</span>
          <span className="tabular-nums">{tillMoney(k.declarations_cash_cents)}</span>
        </div>
      )}
      <div
        className={`mt-2 flex items-center justify-between gap-2 rounded-[var(--radius-sm)] px-3 py-2 font-semibold ${
          final
            ? zero
              ? "bg-green-50 text-green-800"
              : "bg-red-50 text-red-700"
            : "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]"
        }`}
        data-testid="discrepancy"
      >
        <span className="flex items-center gap-1">
          {final ? (
            zero ? (
              <Check size={16} aria-hidden="true" />
            ) : (
              <AlertTriangle size={16} aria-hidden="true" />
            )
          ) : (
            <Info size={16} aria-hidden="true" />
          )}
          {t("tageskasse.discrepancy")} {!final && t("tageskasse.provisional")}
        </span>
        <span className="tabular-nums">{tillMoney(k.discrepancy_cents)}</span>
      </div>
      {!final && <p className="mt-1 text-xs text-[var(--text-muted)]">{t("tageskasse.provisionalHint")}</p>}
      {k.cash_split_source === "fallback_declared" && (
        <p className="mt-1 text-xs text-amber-700">{t("tageskasse.cashShareEstimated")}</p>
      )}
    </section>
  );
}
