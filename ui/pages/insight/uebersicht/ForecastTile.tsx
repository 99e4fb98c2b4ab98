import type { ReactNode } from "react";
import { Bar, BarChart, Cell, ReferenceLine, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { ErrorState } from "../../../core/components/ErrorState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { Card } from "../Card";
import { dayLabel } from "../dates";
import { thousandAxis, thousands, wholeEuros } from "../money";
import type { DemandForecast, ForecastDay } from "../records";
import { accuracyFraction, anomalies, deviationPct } from "../rules";
import type { Source } from "../source";

const accent = "#E8736C";

function SevenBars() {
  return (
    <div className="flex h-40 items-end gap-2" aria-busy="true">
      {[40, 65, 50, 80, 90, 70, 55].map((height, index) => (
        <div
          key={index}
          className="flex-1 animate-pulse rounded-t bg-[var(--status-neutral-bg)]"
          style={{ height: `${height}%` }}
        />
      ))}
    </div>
  );
}

function Deviation({ value, average }: { value: number; average: number }) {
  const pct = deviationPct(value, average);
  if (pct === null) return null;
  const rounded = Math.round(pct);
  return (
    <span className={rounded >= 0 ? "text-[var(--status-success)]" : "text-[var(--status-danger)]"}>
      {rounded >= 0 ? `+${rounded}%` : `${rounded}%`}
    </span>
  );
}

function DayTooltip({ active, payload }: { active?: boolean; payload?: readonly { payload: ForecastDay }[] }) {
  const { t, locale } = useI18n();
  const day = payload?.[0]?.payload;
  if (!active || !day) return null;
  return (
    <div className="rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-xs shadow-[var(--shadow-md)]">
      <p className="font-semibold">{dayLabel(day, locale)}</p>
      <p>{wholeEuros(day.predicted_revenue, locale)}</p>
      {day.historical_avg > 0 && (
        <p className="flex gap-1">
          {t("dashboard.average", { amount: wholeEuros(day.historical_avg, locale) })}
          <Deviation value={day.predicted_revenue} average={day.historical_avg} />
        </p>
      )}
    </div>
  );
}

interface Props {
  forecast: Source<DemandForecast>;
  today: string;
}

/** The forecast's loading, failure and empty forms, which the chart and the anomalies share. */
function ForecastState({
  forecast,
  children,
}: Pick<Props, "forecast"> & { children: (data: DemandForecast) => ReactNode }) {
  const { t } = useI18n();
  if (forecast.isLoading) return <SevenBars />;
  if (forecast.isError || !forecast.data)
    return (
      <ErrorState
        variant="inline"
        error={forecast.error}
        onRetry={() => void forecast.refetch()}
        retrying={forecast.isFetching}
      />
    );
  if (forecast.data.predictions.length === 0)
    return (
      <div className="py-6 text-center">
        <p className="text-sm font-medium">{t("dashboard.forecastCalculating")}</p>
        <p className="text-xs text-[var(--text-muted)]">{t("dashboard.dataAvailableSoon")}</p>
      </div>
    );
  return <>{children(forecast.data)}</>;
}

export function ForecastTile({ forecast, today }: Props) {
  const { t, locale } = useI18n();
  const accuracy = accuracyFraction(forecast.data?.model_accuracy);
  const chart = (data: DemandForecast) => (
    <div className="h-48" data-testid="forecast-chart">
      <ResponsiveContainer width="100%" height="100%">
        <BarChart data={data.predictions} margin={{ top: 8, right: 8, bottom: 0, left: -12 }}>
          <XAxis
            dataKey={(day: ForecastDay) => dayLabel(day, locale)}
            tickLine={false}
            axisLine={false}
            fontSize={12}
          />
          <YAxis
            {...thousandAxis(Math.max(...data.predictions.map((day) => day.predicted_revenue)))}
            tickFormatter={thousands}
            tickLine={false}
            axisLine={false}
            fontSize={12}
          />
          <Tooltip content={<DayTooltip />} cursor={{ fill: "var(--bg-card-hover)" }} />
          {data.total_historical_avg !== 0 && (
            <ReferenceLine y={data.total_historical_avg / 7} stroke="var(--text-muted)" strokeDasharray="4 4" />
          )}
          <Bar dataKey="predicted_revenue" radius={[4, 4, 0, 0]} isAnimationActive={false}>
            {data.predictions.map((day) => (
              <Cell
                key={day.date}
                fill={
                  day.date === today ? accent : day.is_above_average ? `${accent}80` : "var(--status-neutral-border)"
                }
              />
            ))}
          </Bar>
        </BarChart>
      </ResponsiveContainer>
    </div>
  );
  return (
    <Card
      title={t("dashboard.forecastThisWeek")}
      aside={
        accuracy !== null && (
          <span className="rounded-full bg-[var(--status-neutral-bg)] px-2 py-0.5 text-xs text-[var(--text-secondary)]">
            {t("dashboard.modelAccuracy", { percent: Math.round(accuracy * 100) })}
          </span>
        )
      }
      testId="tile-forecast"
    >
      <ForecastState forecast={forecast}>{chart}</ForecastState>
    </Card>
  );
}

export function AnomaliesTile({ forecast }: Pick<Props, "forecast">) {
  const { t, locale } = useI18n();
  const found = anomalies(forecast.data?.predictions ?? []);
  const list = () =>
    found.length === 0 ? (
      <p className="py-2 text-sm text-[var(--text-muted)]">{t("dashboard.noAnomalies")}</p>
    ) : (
      <ul className="flex flex-col gap-1">
        {found.map((day) => (
          <li key={day.date} className="flex items-center gap-2 py-1 text-sm">
            <span className="w-10 shrink-0 font-medium">{dayLabel(day, locale)}</span>
            <span className="flex-1 text-xs text-[var(--text-secondary)]">
              {t("dashboard.vsAverage", {
                value: wholeEuros(day.predicted_revenue, locale),
                average: wholeEuros(day.historical_avg, locale),
              })}
            </span>
            <span className="text-xs font-semibold">
              <Deviation value={day.predicted_revenue} average={day.historical_avg} />
            </span>
          </li>
        ))}
      </ul>
    );
  return (
    <Card
      title={t("dashboard.anomalies")}
      aside={
        found.length > 0 && (
          <span className="rounded-full bg-amber-100 px-2 py-0.5 text-xs font-medium text-amber-800">
            {t("dashboard.daysCount", { count: found.length })}
          </span>
        )
      }
      testId="tile-anomalies"
    >
      <ForecastState forecast={forecast}>{list}</ForecastState>
    </Card>
  );
}
