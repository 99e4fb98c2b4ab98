import { useDashboardStats, useInventory } from "../../../core/data/sharedQueries";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAuth } from "../../../core/session/AuthProvider";
import { longDate, venueNow } from "../dates";
import { useOodaPredictions, useScheduler, useTodayReservations } from "../queries";
import { normaliseDaySummary } from "../records";
import { firstName, greetingKey } from "../rules";
import { refused, shaped, unlessRefused } from "../source";
import { useNow } from "../useNow";
import { AbsencesTile } from "./AbsencesTile";
import { AttentionTile } from "./AttentionTile";
import { AnomaliesTile, ForecastTile } from "./ForecastTile";
import { KeyFigures } from "./KeyFigures";
import { MoodTile } from "./MoodTile";
import { OnDutyTile } from "./OnDutyTile";
import { ReservationsTile } from "./ReservationsTile";
import { RevenuePeriodsTile } from "./RevenuePeriodsTile";

export default function UebersichtPage() {
  const { t, locale } = useI18n();
  const { staff } = useAuth();
  const zone = useVenueZone();
  const now = useNow();
  const { today, hour } = venueNow(now, zone);

  const stats = useDashboardStats();
  const summary = shaped(stats, normaliseDaySummary);
  const inventory = useInventory();
  // Forecast and plan are revenue data; for other roles their tiles hold nothing rather than fail.
  const forecastRead = useOodaPredictions(7);
  const forecast = unlessRefused(forecastRead);
  const plan = unlessRefused(useScheduler());
  const showForecast = !refused(forecastRead);
  const reservations = useTodayReservations(today);
  const name = firstName(staff?.display_name);

  return (
    <div className="flex flex-col gap-4" data-testid="uebersicht-page">
      <header>
        <h1 className="text-2xl font-bold">
          {t(greetingKey(hour))}
          {name && `, ${name}`}
        </h1>
        <p className="text-sm text-[var(--text-secondary)]">{longDate(now, zone, locale)}</p>
      </header>
      <KeyFigures summary={summary} forecast={forecast} plan={plan} reservations={reservations} today={today} />
      <div className="grid gap-4 lg:grid-cols-3">
        <div className="flex min-w-0 flex-col gap-4 lg:col-span-2">
          {showForecast && <ForecastTile forecast={forecast} today={today} />}
          <div className="grid gap-4 md:grid-cols-2">
            <OnDutyTile summary={summary} now={now} hour={hour} />
            <ReservationsTile reservations={reservations} />
          </div>
        </div>
        <div className="flex min-w-0 flex-col gap-4">
          <AttentionTile summary={summary} inventory={inventory} />
          <RevenuePeriodsTile />
          <MoodTile />
          <AbsencesTile summary={summary} />
          {showForecast && <AnomaliesTile forecast={forecast} />}
        </div>
      </div>
    </div>
  );
}
