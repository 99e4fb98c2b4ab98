import { ArrowDownRight, ArrowUpRight } from "lucide-react";
import { Link } from "react-router";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { wholeEuros } from "../money";
import { useRevenuePeriods } from "../queries";
import type { RevenuePeriods } from "../records";

const columns: [keyof RevenuePeriods, MessageKey][] = [
  ["month", "revenuePeriods.month"],
  ["six_months", "revenuePeriods.sixMonths"],
  ["year", "revenuePeriods.year"],
];

/** Revenue over three periods; roles without revenue rights (403) and failures simply get no tile. */
export function RevenuePeriodsTile() {
  const { t, locale } = useI18n();
  const periods = useRevenuePeriods();
  if (!periods.data) return null;
  return (
    <Link
      to="/dashboard/analyse?tab=umsatz"
      className="block rounded-[var(--radius-lg)] border border-[var(--border)] bg-[var(--bg-card)] p-4 shadow-[var(--shadow-sm)] hover:bg-[var(--bg-card-hover)]"
      data-testid="tile-revenue-periods"
    >
      <h2 className="mb-3 text-sm font-semibold">{t("revenuePeriods.title")}</h2>
      <div className="grid grid-cols-3 gap-3">
        {columns.map(([id, label]) => {
          const { value, delta_pct: delta } = periods.data[id];
          return (
            <div key={id} className="min-w-0">
              <span className="block text-xs text-[var(--text-secondary)]">{t(label)}</span>
              <span className="block text-lg font-bold tabular-nums">{wholeEuros(value, locale)}</span>
              {delta === null ? (
                <span className="block text-xs text-[var(--text-muted)]">{t("revenuePeriods.noComparison")}</span>
              ) : (
                <span
                  className={`flex items-center gap-0.5 text-xs font-medium ${delta >= 0 ? "text-[var(--status-success)]" : "text-[var(--status-danger)]"}`}
                >
                  {delta >= 0 ? <ArrowUpRight size={14} /> : <ArrowDownRight size={14} />}
                  {delta >= 0 ? "+" : ""}
                  {delta}%
                </span>
              )}
            </div>
          );
        })}
      </div>
    </Link>
  );
}
