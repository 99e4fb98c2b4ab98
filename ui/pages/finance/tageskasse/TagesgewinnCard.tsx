import { ChevronDown, ChevronRight } from "lucide-react";
import { useState } from "react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { categoryKey, paidFromKey } from "./labels";
import type { DaySummary } from "./tillRecords";
import { tillMoney } from "./tillMoney";

const row = "flex justify-between gap-3 py-0.5";

/** The day's profit as the service works it out: revenue, VAT, goods, staff, other costs. */
export function TagesgewinnCard({ summary }: { summary: DaySummary }) {
  const { t, locale } = useI18n();
  const [costsOpen, setCostsOpen] = useState(false);
  const g = summary.tagesgewinn;
  const net = g.tagesgewinn_cents !== null;
  const chip = "rounded-full px-2 py-0.5 text-xs";
  return (
    <section
      className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4 text-sm"
      data-testid="tagesgewinn"
    >
      <h2 className="mb-1 text-base font-semibold">{t("tageskasse.tagesgewinnTitle")}</h2>
      <p className="text-3xl font-bold tabular-nums">
        {tillMoney(net ? g.tagesgewinn_cents : g.tagesgewinn_gross_cents)}
      </p>
      <p className="mb-2 text-xs text-[var(--text-muted)]">
        {t(net ? "tageskasse.netAfterVat" : "tageskasse.grossVatUnconfigured")}
      </p>
      <div className={row}>
        <span>{t("tageskasse.revenueGross")}</span>
        <span className="tabular-nums">{tillMoney(g.revenue_gross_cents)}</span>
      </div>
      <div className={row}>
        <span>{t("tageskasse.vat")}</span>
        <span className="tabular-nums">{tillMoney(g.vat_total_cents)}</span>
      </div>
      <div className={row}>
        <span>{t("tageskasse.revenueNet")}</span>
        <span className="tabular-nums">{tillMoney(g.revenue_net_cents)}</span>
      </div>
      <div className={`${row} text-red-700`}>
        <span>{t("tageskasse.cogs")}</span>
        <span className="tabular-nums">{tillMoney(g.cogs_total_cents)}</span>
      </div>
      <div className={`${row} text-red-700`}>
        <span>{t("tageskasse.staffCosts")}</span>
        <span className="tabular-nums">{tillMoney(g.staff_cost_cents)}</span>
      </div>
      <button
        type="button"
        className={`${row} w-full text-red-700`}
        onClick={() => setCostsOpen((o) => !o)}
        aria-expanded={costsOpen}
      >
        <span className="flex items-center gap-1">
          {g.extra_costs.length > 0 && (costsOpen ? <ChevronDown size={14} /> : <ChevronRight size={14} />)}
          {t("tageskasse.extraCosts")}
        </span>
        <span className="tabular-nums">{tillMoney(g.extra_costs_total_cents)}</span>
      </button>
      {costsOpen &&
        g.extra_costs.map((c) => (
          <div key={c.id} className={`${row} ps-5 text-xs text-[var(--text-secondary)]`}>
            <span>
              {c.label} · {t(categoryKey(c.category))} · {t(paidFromKey(c.paid_from))}
            </span>
            <span className="tabular-nums">{tillMoney(c.amount_cents)}</span>
          </div>
        ))}
      <hr className="my-1 border-[var(--border)]" />
      <div className={`${row} font-bold`}>
        <span>{t("tageskasse.tagesgewinnGrossBasis")}</span>
        <span className="tabular-nums">{tillMoney(g.tagesgewinn_gross_cents)}</span>
      </div>
      <div className="mt-2 flex flex-wrap gap-2">
        <span className={`${chip} bg-[var(--status-neutral-bg)]`}>
          {t("tageskasse.cogsCoverage", {
            pct: new Intl.NumberFormat(locale, { maximumFractionDigits: 1 }).format(g.cogs_coverage_pct),
            covered: g.items_with_cogs,
            total: g.items_total,
          })}
        </span>
        <span className={`${chip} bg-[var(--status-neutral-bg)]`}>{t("tageskasse.staffCostsHourlyOnly")}</span>
        {g.vat_status === "unconfigured" && (
          <span className={`${chip} bg-amber-100 text-amber-800`}>{t("tageskasse.vatUnconfigured")}</span>
        )}
      </div>
      {g.items_without_cogs.length > 0 && (
        <p className="mt-2 text-xs text-[var(--text-muted)]">
          {t("tageskasse.noRecipeCosts", { list: g.items_without_cogs.join(", ") })}
        </p>
      )}
    </section>
  );
}
