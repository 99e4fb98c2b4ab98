import { ArrowDown, ArrowUp } from "lucide-react";
import type { ReactNode } from "react";
import { formatEuros } from "../../../core/format/money";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { trendOf } from "./payroll";
import { useCountUp } from "./useCountUp";

interface Figures {
  pay: number;
  hours: number;
  staff: number;
  avgRate: number;
}

const oneDecimal = (n: number) => n.toLocaleString("de-DE", { maximumFractionDigits: 1 });

export function PayrollFigures({ current, previous }: { current: Figures; previous: Figures | undefined }) {
  const { t } = useI18n();
  const pay = useCountUp(current.pay);
  const hours = useCountUp(current.hours);
  const staff = useCountUp(current.staff);
  const rate = useCountUp(current.avgRate);
  return (
    <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
      <Figure
        label={t("lohnauswertung.kpiTotalPay")}
        value={`${formatEuros(pay)} €`}
        sub={t("lohnauswertung.subGross")}
        trend={<Trend current={current.pay} previous={previous?.pay ?? 0} />}
      />
      <Figure
        label={t("lohnauswertung.kpiTotalHours")}
        value={t("mitarbeiter.hoursValue", { hours: oneDecimal(hours) })}
        sub={t("lohnauswertung.subWorkedTime")}
        trend={<Trend current={current.hours} previous={previous?.hours ?? 0} />}
      />
      <Figure
        label={t("lohnauswertung.staffLabel")}
        value={String(Math.round(staff))}
        sub={t("lohnauswertung.subBillingPeriod")}
      />
      <Figure
        label={t("lohnauswertung.kpiAvgHourlyRate")}
        value={`${rate.toFixed(2)} €`}
        sub={t("lohnauswertung.subAverage")}
      />
    </div>
  );
}

function Figure({ label, value, sub, trend }: { label: string; value: string; sub: string; trend?: ReactNode }) {
  return (
    <div
      className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4"
      data-testid="payroll-figure"
    >
      <p className="text-sm text-[var(--text-secondary)]">{label}</p>
      <p className="mt-1 text-2xl font-semibold tabular-nums">{value}</p>
      <p className="mt-1 flex items-center gap-2 text-xs text-[var(--text-muted)]">
        {sub}
        {trend}
      </p>
    </div>
  );
}

/** Rising pay is red, falling green. */
function Trend({ current, previous }: { current: number; previous: number }) {
  const trend = trendOf(current, previous);
  if (trend.kind === "none") return <span>—</span>;
  if (trend.kind === "flat") return <span>0%</span>;
  const up = trend.kind === "up";
  return (
    <span className={`inline-flex items-center ${up ? "text-[var(--status-danger)]" : "text-[var(--status-success)]"}`}>
      {up ? <ArrowUp size={12} /> : <ArrowDown size={12} />}
      {`${up ? "+" : "-"}${trend.percent.toFixed(1)}%`}
    </span>
  );
}
