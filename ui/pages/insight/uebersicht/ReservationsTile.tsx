import { Link } from "react-router";
import { EmptyState } from "../../../core/components/EmptyState";
import { ErrorState } from "../../../core/components/ErrorState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { Card, Placeholders } from "../Card";
import { wallClockTime } from "../dates";
import { useAreaNames } from "../queries";
import type { TodayReservations } from "../records";
import type { Source } from "../source";

export function ReservationsTile({ reservations }: { reservations: Source<TodayReservations> }) {
  const { t } = useI18n();
  const areas = useAreaNames();
  const areaName = (id: string) => areas.data?.find((area) => area.id === id)?.name;
  const rows = reservations.data?.reservations.slice(0, 5) ?? [];
  return (
    <Card
      title={t("dashboard.reservationsToday")}
      aside={
        <Link to="/dashboard/reservierungen" className="text-xs font-medium text-[var(--coral)] hover:underline">
          {t("common.all")}
        </Link>
      }
      testId="tile-reservations"
    >
      {reservations.isLoading ? (
        <Placeholders count={3} />
      ) : reservations.isError ? (
        <ErrorState
          variant="inline"
          error={reservations.error}
          onRetry={() => void reservations.refetch()}
          retrying={reservations.isFetching}
        />
      ) : rows.length === 0 ? (
        <EmptyState message={t("dashboard.noReservationsToday")} />
      ) : (
        <ul className="flex flex-col divide-y divide-[var(--border)]">
          {rows.map((row) => {
            const area = areaName(row.area_id);
            const guests = t("dashboard.guestsCount", { count: row.party_size });
            return (
              <li key={row.id} className="flex items-center gap-3 py-2 text-sm">
                <span className="min-w-0 flex-1">
                  <span className="block truncate font-medium">{row.guest_name || t("dashboard.unknownGuest")}</span>
                  <span className="block text-xs text-[var(--text-secondary)]">
                    {area ? `${area} · ${guests}` : guests}
                  </span>
                </span>
                <span className="shrink-0 font-medium tabular-nums">{wallClockTime(row.starts_at)}</span>
              </li>
            );
          })}
        </ul>
      )}
    </Card>
  );
}
