import { useMemo, useState, type InputHTMLAttributes } from "react";
import { Bar, BarChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { ErrorState } from "../../../core/components/ErrorState";
import { showToast } from "../../../core/components/toasts";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import type { StaffRecord } from "../staffApi";
import { useSavePayRules, useStaffShiftsBetween } from "../staffQueries";
import { hoursByMonth, monthAmount, monthsRange, payRulesRequest, sixMonths, type PayRulesForm } from "./payrollTab";
import { monthShort } from "./profileDates";

const payTypes: [string, MessageKey][] = [
  ["", "mitarbeiter.payrollTypeNone"],
  ["minijob", "mitarbeiter.payrollTypeMinijob"],
  ["teilzeit", "mitarbeiter.contractPartTime"],
  ["vollzeit", "mitarbeiter.contractFullTime"],
];
const placeholderHeights = [60, 85, 40, 90, 70, 50];
const oneDecimal = (n: number, locale: string) =>
  n.toLocaleString(locale, { maximumFractionDigits: 1, minimumFractionDigits: 1 });

const formOf = (member: StaffRecord): PayRulesForm => ({
  hourlyRate: member.hourly_rate === undefined ? "" : String(member.hourly_rate),
  payType: member.employment_type ?? member.contract_type ?? "",
  monthlySalary: member.monthly_salary === undefined ? "" : String(member.monthly_salary),
  vacationDays: member.vacation_days === undefined ? "" : String(member.vacation_days),
});

/** Six months of the member's hours, their pay rules and what each month cost. */
export default function LohnTab({ member }: { member: StaffRecord }) {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const months = useMemo(() => sixMonths(todayIn(zone).slice(0, 7)), [zone]);
  const range = monthsRange(months);
  const shifts = useStaffShiftsBetween(member.id, range.from, range.to);
  const hours = useMemo(() => hoursByMonth(shifts.data ?? [], months), [shifts.data, months]);
  const [editing, setEditing] = useState(false);
  const [form, setForm] = useState(() => formOf(member));
  const [problem, setProblem] = useState<string | null>(null);
  const save = useSavePayRules(member.id);

  const submit = () => {
    const request = payRulesRequest(form);
    if ("missingRate" in request) return setProblem(t("staff.noRateToConfirm"));
    if ("invalid" in request) return setProblem(t("staff.invalidNumber"));
    setProblem(null);
    save.mutate(request, {
      onSuccess: () => {
        setEditing(false);
        showToast(t("mitarbeiter.payrollSaved"), { duration: 2400 });
      },
      onError: () => showToast(t("mitarbeiter.saveError"), { tone: "error", duration: 2400 }),
    });
  };

  const rate = member.hourly_rate ?? 0;
  const confirmed = member.rate_confirmed === true;
  const payTypeLabel = payTypes.find(([value]) => value === form.payType)?.[1];
  const field = (label: MessageKey, key: keyof PayRulesForm, input: InputHTMLAttributes<HTMLInputElement>) => (
    <label className="flex flex-col gap-1 text-sm">
      <span className="text-[var(--text-secondary)]">{t(label)}</span>
      <input
        className={inputClass}
        disabled={!editing}
        value={form[key]}
        onChange={(e) => setForm({ ...form, [key]: e.target.value })}
        {...input}
      />
    </label>
  );

  return (
    <div className="flex flex-col gap-4" data-testid="payroll-tab">
      <section>
        <h3 className="mb-2 text-sm font-semibold">{t("mitarbeiter.payrollChartTitle")}</h3>
        {shifts.error ? (
          <ErrorState error={shifts.error} onRetry={() => void shifts.refetch()} variant="inline" />
        ) : shifts.isLoading ? (
          <div className="flex h-[200px] items-end gap-3 px-4">
            {placeholderHeights.map((h, i) => (
              <div key={i} className="flex-1 rounded-t bg-[var(--bg-card-hover)]" style={{ height: `${h}%` }} />
            ))}
          </div>
        ) : (
          <div className="h-[200px]">
            <ResponsiveContainer width="100%" height="100%">
              <BarChart data={hours.map((h) => ({ ...h, label: monthShort(h.month, locale) }))}>
                <XAxis dataKey="label" tickLine={false} axisLine={false} fontSize={12} />
                <YAxis hide />
                <Tooltip
                  formatter={(value) => [
                    t("mitarbeiter.hoursValue", { hours: oneDecimal(Number(value), locale) }),
                    t("mitarbeiter.payrollHoursLabel"),
                  ]}
                />
                <Bar dataKey="hours" fill="var(--coral)" radius={[6, 6, 0, 0]} />
              </BarChart>
            </ResponsiveContainer>
          </div>
        )}
      </section>
      {!editing && rate === 0 && (
        <p className="rounded bg-amber-500/15 p-2 text-sm text-[var(--status-warning)]">
          {t("mitarbeiter.payrollNoRateWarning")}
        </p>
      )}
      {!editing && !confirmed && (
        <p className="rounded bg-amber-500/15 p-2 text-sm text-[var(--status-warning)]">
          {t("mitarbeiter.payrollUnconfirmedWarning")}
        </p>
      )}
      <section className="rounded-[var(--radius-md)] border border-[var(--border)] p-4">
        <h3 className="mb-3 flex items-center gap-2 text-sm font-semibold">
          {t("mitarbeiter.payrollRulesTitle")}
          {confirmed && (
            <span className="text-xs text-[var(--status-success)]">{t("mitarbeiter.payrollConfirmedBadge")}</span>
          )}
        </h3>
        <div className="grid grid-cols-2 gap-3">
          {field("mitarbeiter.fieldHourlyRate", "hourlyRate", {
            type: "number",
            step: "0.01",
            placeholder: "0.00",
            min: 0,
          })}
          <label className="flex flex-col gap-1 text-sm">
            <span className="text-[var(--text-secondary)]">{t("mitarbeiter.payrollTypeLabel")}</span>
            {editing ? (
              <select
                className={inputClass}
                value={form.payType}
                onChange={(e) => setForm({ ...form, payType: e.target.value })}
              >
                {payTypes.map(([value, label]) => (
                  <option key={value} value={value}>
                    {t(label)}
                  </option>
                ))}
              </select>
            ) : (
              <input className={inputClass} disabled value={payTypeLabel ? t(payTypeLabel) : "—"} readOnly />
            )}
          </label>
          {field("mitarbeiter.fieldMonthlySalary", "monthlySalary", {
            type: "number",
            step: "1",
            min: 0,
            placeholder: t("mitarbeiter.monthlySalaryPlaceholder"),
          })}
          {field("mitarbeiter.fieldVacationDaysPerYear", "vacationDays", {
            type: "number",
            step: "1",
            min: 0,
            placeholder: "28",
          })}
        </div>
        {problem && (
          <p role="alert" className="mt-2 text-sm text-[var(--status-danger)]">
            {problem}
          </p>
        )}
        <div className="mt-3 flex justify-end gap-2">
          {editing ? (
            <>
              <button
                type="button"
                className={buttonSecondary}
                onClick={() => {
                  setEditing(false);
                  setProblem(null);
                  setForm(formOf(member));
                }}
              >
                {t("common.cancel")}
              </button>
              <button type="button" className={buttonPrimary} disabled={save.isPending} onClick={submit}>
                {save.isPending ? t("mitarbeiter.payrollSaving") : t("common.save")}
              </button>
            </>
          ) : (
            <button type="button" className={buttonSecondary} onClick={() => setEditing(true)}>
              {t("common.edit")}
            </button>
          )}
        </div>
      </section>
      <section>
        <h3 className="mb-2 text-sm font-semibold">{t("mitarbeiter.payrollMonthlyBreakdownTitle")}</h3>
        {!shifts.isLoading && !shifts.error && hours.every((h) => h.hours === 0) ? (
          <p className="text-sm text-[var(--text-muted)]">{t("mitarbeiter.payrollNoShiftData")}</p>
        ) : (
          <ul className="flex flex-col divide-y divide-[var(--border)] text-sm">
            {[...hours].reverse().map((h) => {
              const amount = monthAmount(h.hours, member);
              return (
                <li key={h.month} className="flex items-center justify-between py-2" data-testid="payroll-month">
                  <span>{monthShort(h.month, locale, true)}</span>
                  <span className="text-[var(--text-secondary)]">
                    {t("mitarbeiter.hoursValue", { hours: oneDecimal(h.hours, locale) })}
                  </span>
                  <span className="font-medium">{amount === undefined ? "—" : `€${amount.toFixed(2)}`}</span>
                </li>
              );
            })}
          </ul>
        )}
      </section>
    </div>
  );
}
