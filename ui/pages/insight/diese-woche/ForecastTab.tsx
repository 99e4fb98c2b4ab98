import { getISOWeek } from "date-fns";
import { ArrowDown, ArrowUp, Minus } from "lucide-react";
import { Bar, BarChart, ErrorBar, ReferenceLine, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { ErrorState } from "../../../core/components/ErrorState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { Card } from "../Card";
import { dayLabel } from "../dates";
import { thousandAxis, thousands, wholeEuros } from "../money";
import { useOodaPredictions } from "../queries";
import type { ForecastDay } from "../records";
import {
  accuracyFraction,
  deviationPct,
  isRestDay,
  percentOne,
  rangeUsable,
  shownRevenue,
  signedPercent,
  weekForecast,
  wideRange,
} from "../rules";

interface ChartDay {
  day: ForecastDay;
  dow: string;
  value: number;
  rest: boolean;
  usable: boolean;
  /** Below and above the bar; none where the range is not usable. */
  error: [number, number] | null;
}

function chartDay(day: ForecastDay, locale: string): ChartDay {
  const rest = isRestDay(day);
  const p = day.predicted_revenue;
  const usable = rangeUsable(p, day.lower_bound, day.upper_bound);
  return {
    day,
    dow: dayLabel(day, locale),
    value: shownRevenue(day),
    rest,
    usable,
    error: usable && !rest ? [Math.max(0, p - (day.lower_bound ?? 0)), Math.max(0, (day.upper_bound ?? 0) - p)] : null,
  };
}

function Tip({ active, payload }: { active?: boolean; payload?: readonly { payload: ChartDay }[] }) {
  const { t, locale } = useI18n();
  const point = payload?.[0]?.payload;
  if (!active || !point) return null;
  const { day } = point;
  const euros = (value: number) => wholeEuros(value, locale);
  const deviation = deviationPct(day.predicted_revenue, day.historical_avg);
  return (
    <div className="rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-xs shadow-[var(--shadow-md)]">
      <p className="font-semibold">{dayLabel(day, locale)}</p>
      {point.rest ? (
        <p>{t("ooda.closedDay")}</p>
      ) : (
        <>
          <p>{euros(day.predicted_revenue)}</p>
          <p>
            {point.usable
              ? t("ooda.tooltipRange", { range: `${euros(day.lower_bound ?? 0)} – ${euros(day.upper_bound ?? 0)}` })
              : t("ooda.tooltipRangeUnavailable")}
          </p>
          {deviation !== null && (
            <p className="flex gap-1">
              {t("ooda.tooltipAvg", { dow: dayLabel(day, locale), value: euros(day.historical_avg) })}
              {deviation !== 0 && (
                <span className={deviation > 0 ? "text-[var(--status-success)]" : "text-[var(--status-danger)]"}>
                  {deviation > 0 ? "+" : ""}
                  {percentOne(deviation)}%
                </span>
              )}
            </p>
          )}
        </>
      )}
    </div>
  );
}

function DayCard({ point }: { point: ChartDay }) {
  const { t, locale } = useI18n();
  const { day } = point;
  const euros = (value: number) => wholeEuros(value, locale);
  if (point.rest)
    return (
      <div
        className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-3 opacity-40"
        data-testid="forecast-day"
      >
        <p className="text-xs font-semibold">{dayLabel(day, locale)}</p>
        <p className="text-sm text-[var(--text-muted)]">{t("ooda.closedDay")}</p>
      </div>
    );
  const uncertain = point.usable && wideRange(day.predicted_revenue, day.lower_bound ?? 0, day.upper_bound ?? 0);
  return (
    <div
      className="flex flex-col gap-1 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-3"
      data-testid="forecast-day"
    >
      <p className="text-xs font-semibold">{dayLabel(day, locale)}</p>
      <p className="text-lg font-bold text-[var(--coral)] tabular-nums">{euros(day.predicted_revenue)}</p>
      <p className="text-xs text-[var(--text-secondary)]">
        {point.usable ? `${euros(day.lower_bound ?? 0)} – ${euros(day.upper_bound ?? 0)}` : t("ooda.rangeUnavailable")}
      </p>
      {day.historical_avg > 0 && (
        <p className="flex items-center gap-1 text-xs text-[var(--text-secondary)]">
          {day.is_above_average === true ? (
            <ArrowUp size={12} className="text-[var(--status-success)]" />
          ) : day.is_above_average === false ? (
            <ArrowDown size={12} className="text-[var(--status-danger)]" />
          ) : (
            <Minus size={12} />
          )}
          {t("ooda.dayCardAvg", { value: euros(day.historical_avg) })}
        </p>
      )}
      {uncertain && (
        <span className="self-start rounded-full bg-amber-100 px-2 py-0.5 text-xs font-medium text-amber-800">
          {t("ooda.uncertain")}
        </span>
      )}
    </div>
  );
}

export function ForecastTab() {
  const { t, locale } = useI18n();
  const forecast = useOodaPredictions(7);

  if (forecast.isLoading)
    return (
      <div className="flex flex-col gap-4" aria-busy="true">
        <div className="h-8 w-64 animate-pulse rounded bg-[var(--status-neutral-bg)]" />
        <div className="h-64 animate-pulse rounded-[var(--radius-lg)] bg-[var(--status-neutral-bg)]" />
        <div className="grid grid-cols-2 gap-2 md:grid-cols-7">
          {Array.from({ length: 7 }, (_, index) => (
            <div key={index} className="h-24 animate-pulse rounded-[var(--radius-md)] bg-[var(--status-neutral-bg)]" />
          ))}
        </div>
      </div>
    );
  // A failed read is an outage, not an untrained model: it says so and offers the retry.
  if (forecast.isError)
    return <ErrorState error={forecast.error} onRetry={() => void forecast.refetch()} retrying={forecast.isFetching} />;
  const data = forecast.data;
  if (!data || data.predictions.length === 0)
    return (
      <Card>
        <div className="flex flex-col items-center gap-2 py-10 text-center">
          <p className="font-semibold">{t("ooda.noPredictions")}</p>
          <p className="text-sm text-[var(--text-secondary)]">{t("ooda.modelNeedsTraining")}</p>
          <button
            type="button"
            onClick={() => void forecast.refetch()}
            className="rounded-[var(--radius-sm)] border border-[var(--border-strong)] px-3 py-1.5 text-sm font-medium hover:bg-[var(--bg-card-hover)]"
          >
            {t("ooda.retry")}
          </button>
        </div>
      </Card>
    );

  const accuracy = accuracyFraction(data.model_accuracy);
  const week = weekForecast(data.predictions, data.total_historical_avg);
  const points = data.predictions.map((day) => chartDay(day, locale));
  const versus = deviationPct(week.total, week.average);
  const euros = (value: number) => wholeEuros(value, locale);

  return (
    <div className="flex flex-col gap-4" data-testid="forecast-tab">
      <header className="flex flex-wrap items-start justify-between gap-2">
        <div>
          <p className="text-xs font-semibold uppercase tracking-wide text-[var(--coral)]">{t("ooda.subtitle")}</p>
          <h1 className="text-2xl font-bold">{t("ooda.weekTitle", { kw: getISOWeek(new Date()) })}</h1>
          <p className="text-sm text-[var(--text-secondary)]">{t("ooda.description")}</p>
        </div>
        {accuracy !== null && (
          <span className="rounded-full bg-[var(--status-neutral-bg)] px-3 py-1 text-xs font-medium">
            {t("ooda.modelAccuracyBadge", { percent: percentOne(accuracy * 100) })}
          </span>
        )}
      </header>
      <div className="grid gap-3 md:grid-cols-3">
        <Card>
          <p className="text-xs text-[var(--text-secondary)]">{t("ooda.predictedRevenue")}</p>
          <p className="text-2xl font-bold tabular-nums" data-testid="week-total">
            {euros(week.total)}
          </p>
        </Card>
        <Card>
          <p className="text-xs text-[var(--text-secondary)]">{t("ooda.vsAverage")}</p>
          <p
            className={`text-2xl font-bold tabular-nums ${versus === null ? "" : versus >= 0 ? "text-[var(--status-success)]" : "text-[var(--status-danger)]"}`}
          >
            {versus === null ? "–" : signedPercent(versus)}
          </p>
        </Card>
        <Card>
          <p className="text-xs text-[var(--text-secondary)]">{t("ooda.modelAccuracy")}</p>
          <p className="text-2xl font-bold tabular-nums">
            {accuracy === null ? t("ooda.calculating") : `${percentOne(accuracy * 100)}%`}
          </p>
        </Card>
      </div>
      <Card title={t("ooda.dailyForecast")}>
        <div className="h-64" data-testid="forecast-chart">
          <ResponsiveContainer width="100%" height="100%">
            <BarChart data={points} margin={{ top: 8, right: 8, bottom: 0, left: -8 }}>
              <XAxis dataKey="dow" tickLine={false} axisLine={false} fontSize={12} />
              <YAxis
                {...thousandAxis(Math.max(...points.map((point) => point.value + (point.error?.[1] ?? 0))))}
                tickFormatter={thousands}
                tickLine={false}
                axisLine={false}
                fontSize={12}
              />
              <Tooltip content={<Tip />} cursor={{ fill: "var(--bg-card-hover)" }} />
              {week.averageLine !== null && (
                <ReferenceLine y={week.averageLine} stroke="var(--text-muted)" strokeDasharray="4 4" />
              )}
              <Bar dataKey="value" fill="#E8736C" radius={[4, 4, 0, 0]} isAnimationActive={false}>
                <ErrorBar dataKey="error" width={6} stroke="var(--text-secondary)" direction="y" />
              </Bar>
            </BarChart>
          </ResponsiveContainer>
        </div>
      </Card>
      <div className="grid grid-cols-2 gap-2 md:grid-cols-4 xl:grid-cols-7">
        {points.map((point) => (
          <DayCard key={point.day.date} point={point} />
        ))}
      </div>
    </div>
  );
}
