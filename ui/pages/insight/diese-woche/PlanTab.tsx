import { AlertTriangle, CalendarCheck, Loader2, RefreshCw } from "lucide-react";
import { useState } from "react";
import { Bar, BarChart, Legend, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { ErrorState } from "../../../core/components/ErrorState";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAuth } from "../../../core/session/AuthProvider";
import { isManagement } from "../../../core/shell/roles";
import { Card, Placeholders } from "../Card";
import { dateTime, dayLabel } from "../dates";
import { wholeEuros } from "../money";
import { useApprovePlan, useGeneratePlan, useScheduler } from "../queries";
import type { PlanDay, PlanStatus, StaffingPlan } from "../records";
import {
  accuracyFraction,
  nextWeekNumber,
  percentOne,
  planDayUncertain,
  planTotals,
  roleChips,
  roleColour,
  roleOrder,
  roleSegments,
  shiftSpan,
} from "../rules";

const statusStyle: Record<
  PlanStatus,
  [string, "personalplanung.statusDraft" | "personalplanung.statusApproved" | "personalplanung.statusArchived"]
> = {
  draft: ["bg-amber-100 text-amber-800", "personalplanung.statusDraft"],
  approved: ["bg-green-100 text-green-800", "personalplanung.statusApproved"],
  archived: ["bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]", "personalplanung.statusArchived"],
};

function RedBox({ message }: { message: string }) {
  return (
    <div
      role="alert"
      className="flex items-center gap-2 rounded-[var(--radius-md)] border border-red-200 bg-red-50 p-3 text-sm text-red-700"
    >
      <AlertTriangle size={16} className="shrink-0" />
      {message}
    </div>
  );
}

function HeadcountTip({
  active,
  payload,
  label,
}: {
  active?: boolean;
  label?: string;
  payload?: readonly { payload: ReturnType<typeof roleSegments> }[];
}) {
  const { t } = useI18n();
  const segments = payload?.[0]?.payload;
  if (!active || !segments) return null;
  return (
    <div className="rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-xs shadow-[var(--shadow-md)]">
      <p className="font-semibold">
        {t("personalplanung.headcountTooltip", { label: label ?? "", total: segments.total })}
      </p>
      {roleOrder
        .filter((role) => segments[role] > 0)
        .map((role) => (
          <p key={role} style={{ color: roleColour(role) }}>
            {segments[role]}× {role}
          </p>
        ))}
    </div>
  );
}

function PlanDayCard({ day, open, onToggle }: { day: PlanDay; open: boolean; onToggle: () => void }) {
  const { t, locale } = useI18n();
  if (day.is_closed)
    return (
      <div
        className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-3 opacity-45"
        data-testid="plan-day"
      >
        <p className="text-xs font-semibold">{dayLabel(day, locale)}</p>
        <p className="text-sm text-[var(--text-muted)]">{t("personalplanung.restDay")}</p>
      </div>
    );
  const span = shiftSpan(day);
  return (
    <div
      className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]"
      data-testid="plan-day"
    >
      <button
        type="button"
        aria-expanded={open}
        onClick={onToggle}
        className="flex w-full flex-col items-start gap-1 p-3 text-start hover:bg-[var(--bg-card-hover)]"
      >
        <span className="text-xs font-semibold">{dayLabel(day, locale)}</span>
        <span className="text-lg font-bold">
          {t("personalplanung.staffCount", { count: day.recommended_headcount })}
        </span>
        {day.predicted_revenue !== null && (
          <span className="text-xs text-[var(--text-secondary)]">{wholeEuros(day.predicted_revenue, locale)}</span>
        )}
        {span && <span className="text-xs text-[var(--text-secondary)] tabular-nums">{span}</span>}
        {planDayUncertain(day) && (
          <span className="rounded-full bg-amber-100 px-2 py-0.5 text-xs font-medium text-amber-800">
            {t("personalplanung.uncertainForecast")}
          </span>
        )}
      </button>
      {open && (
        <div className="flex flex-col gap-2 border-t border-[var(--border)] p-3 text-xs" data-testid="plan-day-details">
          <div className="flex flex-wrap gap-1">
            {roleChips(day).map((chip) => (
              <span
                key={chip.role}
                className="inline-flex items-center gap-1 rounded-full bg-[var(--status-neutral-bg)] px-2 py-0.5"
              >
                <span className="h-2 w-2 rounded-full" style={{ backgroundColor: roleColour(chip.role) }} />
                {chip.count}× {chip.label}
              </span>
            ))}
          </div>
          {day.notes_de && <p className="italic text-[var(--text-secondary)]">{day.notes_de}</p>}
          <p>{t("personalplanung.estimatedLaborCost", { amount: wholeEuros(day.estimated_daily_cost, locale) })}</p>
        </div>
      )}
    </div>
  );
}

function PlanView({ plan }: { plan: StaffingPlan }) {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const [open, setOpen] = useState<ReadonlySet<string>>(new Set());
  const days = plan.daily_recommendations;
  const totals = planTotals(days);
  const chart = days.map((day) => ({ dow: dayLabel(day, locale), ...roleSegments(day) }));
  const accuracy = accuracyFraction(plan.model_accuracy);
  const toggle = (date: string) =>
    setOpen((current) => {
      const next = new Set(current);
      if (!next.delete(date)) next.add(date);
      return next;
    });

  return (
    <>
      <div className="grid gap-3 md:grid-cols-3">
        <Card>
          <p className="text-xs text-[var(--text-secondary)]">{t("personalplanung.totalShifts")}</p>
          <p className="text-2xl font-bold tabular-nums" data-testid="plan-total-shifts">
            {totals.shifts}
          </p>
        </Card>
        <Card>
          <p className="text-xs text-[var(--text-secondary)]">{t("personalplanung.estimatedCostLabel")}</p>
          <p className="text-2xl font-bold tabular-nums">{wholeEuros(totals.cost, locale)}</p>
        </Card>
        <Card>
          <p className="text-xs text-[var(--text-secondary)]">{t("personalplanung.activeDaysLabel")}</p>
          <p className="text-2xl font-bold tabular-nums">{totals.activeDays} / 7</p>
        </Card>
      </div>
      <Card title={t("personalplanung.staffPerDay")}>
        <div className="h-64" data-testid="plan-chart">
          <ResponsiveContainer width="100%" height="100%">
            <BarChart data={chart} margin={{ top: 8, right: 8, bottom: 0, left: -20 }}>
              <XAxis dataKey="dow" tickLine={false} axisLine={false} fontSize={12} />
              <YAxis allowDecimals={false} tickLine={false} axisLine={false} fontSize={12} />
              <Tooltip content={<HeadcountTip />} cursor={{ fill: "var(--bg-card-hover)" }} />
              <Legend iconType="circle" itemSorter={null} wrapperStyle={{ fontSize: 12 }} />
              {roleOrder.map((role) => (
                <Bar key={role} dataKey={role} stackId="staff" fill={roleColour(role)} isAnimationActive={false} />
              ))}
            </BarChart>
          </ResponsiveContainer>
        </div>
      </Card>
      <div className="grid grid-cols-2 items-start gap-2 md:grid-cols-4 xl:grid-cols-7">
        {days.map((day) => (
          <PlanDayCard key={day.date} day={day} open={open.has(day.date)} onToggle={() => toggle(day.date)} />
        ))}
      </div>
      <p className="text-xs text-[var(--text-muted)]" data-testid="plan-footer">
        {t("personalplanung.generatedAt", { date: dateTime(plan.created_at, zone, locale) })}
        {accuracy !== null && t("personalplanung.modelAccuracy", { pct: percentOne(accuracy * 100) })}
        {plan.generation_time_ms !== null && ` · ${plan.generation_time_ms}ms`}
      </p>
    </>
  );
}

export function PlanTab() {
  const { t } = useI18n();
  const { staff } = useAuth();
  const mayDecide = isManagement(staff?.role);
  const plan = useScheduler();
  const generate = useGeneratePlan();
  const approve = useApprovePlan();
  const current = plan.data ?? null;

  const generateButton = (label: string) => (
    <button
      type="button"
      onClick={() => generate.mutate()}
      disabled={generate.isPending}
      className="inline-flex items-center gap-1.5 rounded-[var(--radius-sm)] border border-[var(--border-strong)] px-3 py-1.5 text-sm font-medium hover:bg-[var(--bg-card-hover)] disabled:opacity-60"
    >
      {generate.isPending ? <Loader2 size={14} className="animate-spin" /> : <RefreshCw size={14} />}
      {label}
    </button>
  );

  let body;
  if (plan.isLoading) body = <Placeholders count={4} height="h-24" />;
  else if (generate.isPending)
    body = (
      <Card>
        <div className="flex flex-col items-center gap-3 py-10 text-sm text-[var(--text-secondary)]">
          <Loader2 size={28} className="animate-spin text-[var(--coral)]" />
          {t("personalplanung.generatingLong")}
        </div>
      </Card>
    );
  // An unread plan is not "no plan": offering to generate one during an outage would mislead.
  else if (plan.isError)
    body = (
      <ErrorState
        title={t("week.planFailed")}
        error={plan.error}
        onRetry={() => void plan.refetch()}
        retrying={plan.isFetching}
      />
    );
  else if (!current)
    body = (
      <Card>
        <div className="flex flex-col items-center gap-2 py-10 text-center" data-testid="plan-empty">
          <CalendarCheck size={32} className="text-[var(--text-muted)]" />
          <p className="font-semibold">{t("personalplanung.emptyTitle")}</p>
          <p className="text-sm text-[var(--text-secondary)]">{t("personalplanung.emptySubtitle")}</p>
          {mayDecide && (
            <button
              type="button"
              onClick={() => generate.mutate()}
              className="mt-2 rounded-[var(--radius-sm)] bg-[var(--coral)] px-4 py-2 text-sm font-semibold text-white hover:bg-[var(--coral-dark)]"
            >
              {t("personalplanung.generatePlan")}
            </button>
          )}
        </div>
      </Card>
    );
  else if (current.daily_recommendations.length > 0) body = <PlanView plan={current} />;

  return (
    <div className="flex flex-col gap-4" data-testid="plan-tab">
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <p className="text-xs font-semibold uppercase tracking-wide text-[var(--coral)]">
            {t("personalplanung.eyebrow")}
          </p>
          <h1 className="flex items-center gap-2 text-2xl font-bold">
            {t("personalplanung.heading", { week: nextWeekNumber(new Date()) })}
            {current && (
              <span
                className={`rounded-full px-2 py-0.5 text-xs font-medium ${statusStyle[current.status][0]}`}
                data-testid="plan-status"
              >
                {t(statusStyle[current.status][1])}
              </span>
            )}
          </h1>
          <p className="text-sm text-[var(--text-secondary)]">{t("personalplanung.subtitle")}</p>
        </div>
        {mayDecide && current && (
          <div className="flex gap-2">
            {current.status === "draft" && (
              <button
                type="button"
                onClick={() => approve.mutate(current.id)}
                disabled={approve.isPending}
                className="inline-flex items-center gap-1.5 rounded-[var(--radius-sm)] bg-[var(--coral)] px-3 py-1.5 text-sm font-semibold text-white hover:bg-[var(--coral-dark)] disabled:opacity-60"
              >
                {approve.isPending && <Loader2 size={14} className="animate-spin" />}
                {t("personalplanung.approve")}
              </button>
            )}
            {generateButton(t("personalplanung.regenerate"))}
          </div>
        )}
      </header>
      {generate.isError && <RedBox message={generate.errorText || t("personalplanung.generateError")} />}
      {approve.isError && <RedBox message={approve.errorText || t("week.approveError")} />}
      {body}
    </div>
  );
}
