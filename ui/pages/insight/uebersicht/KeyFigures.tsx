import { useI18n } from "../../../core/i18n/I18nProvider";
import { wholeEuros } from "../money";
import type { DaySummary, DemandForecast, StaffingPlan, TodayReservations } from "../records";
import { laborCostRatio, revenueTodayDetail, trendArrow } from "../rules";
import { FigureTile } from "./FigureTile";
import type { Source } from "../source";

interface Props {
  summary: Source<DaySummary>;
  forecast: Source<DemandForecast>;
  plan: Source<StaffingPlan | null>;
  reservations: Source<TodayReservations>;
  today: string;
}

export function KeyFigures({ summary, forecast, plan, reservations, today }: Props) {
  const { t, locale } = useI18n();
  const euros = (value: number) => wholeEuros(value, locale);
  const day = summary.data;

  const revenueDetail = day ? revenueTodayDetail(day) : null;
  const recommended = plan.data?.daily_recommendations.find((d) => d.date === today);
  const week = forecast.data;
  const hasForecast = (week?.predictions.length ?? 0) > 0;
  const ratio = week ? laborCostRatio(plan.data?.estimated_weekly_labor_cost ?? 0, week.total_predicted) : null;
  const total = reservations.data?.total ?? 0;

  return (
    <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
      <FigureTile
        testId="figure-revenue"
        label={t("dashboard.revenueToday")}
        source={summary}
        value={day?.revenue_today == null ? null : euros(day.revenue_today)}
        detail={
          revenueDetail === "week"
            ? t("dashboard.thisWeek", { amount: euros(day?.revenue_week ?? 0) })
            : revenueDetail === "noRevenue"
              ? t("dashboard.noRevenueRecorded")
              : null
        }
        arrow={trendArrow(day?.yoy_revenue_change_pct ?? null)}
      />
      <FigureTile
        testId="figure-staff"
        label={t("dashboard.staffToday")}
        source={summary}
        value={day?.staff_on_shift == null ? null : String(day.staff_on_shift)}
        detail={recommended ? t("dashboard.recommended", { count: recommended.recommended_headcount }) : null}
      />
      <FigureTile
        testId="figure-forecast"
        label={t("dashboard.forecastWeek")}
        source={forecast}
        value={week && hasForecast ? euros(week.total_predicted) : null}
        detail={ratio === null ? null : t("dashboard.laborCostRatio", { percent: ratio })}
        arrow={week && week.total_predicted > week.total_historical_avg && week.total_historical_avg > 0 ? "up" : null}
      />
      <FigureTile
        testId="figure-reservations"
        label={t("dashboard.reservationsToday")}
        source={reservations}
        value={String(total)}
        detail={total ? t("dashboard.confirmedCount", { count: total }) : t("dashboard.noReservations")}
      />
    </div>
  );
}
