import { Wine } from "lucide-react";
import { ErrorState } from "../../../core/components/ErrorState";
import type { MessageKey } from "../../../core/i18n/keys";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAreaTableNames } from "../useAreaTableNames";
import type { Reservation, ReservationList } from "../records";
import { dayHeading, groupReservations } from "./dayList";
import { ReservationRow } from "./ReservationRow";
import type { ReservationActions } from "./useReservationActions";

export const statusFilters: { value: string; label: MessageKey }[] = [
  { value: "", label: "common.all" },
  { value: "pending", label: "reservierungenPage.statusPending" },
  { value: "confirmed", label: "reservierungenPage.statusConfirmed" },
  { value: "cancelled", label: "reservierungenPage.statusCancelled" },
];

interface Props {
  date: string;
  filter: string;
  onFilter: (status: string) => void;
  query: { data?: ReservationList; isLoading: boolean; error: unknown; isFetching: boolean; refetch: () => unknown };
  selectedId: string | null;
  onSelect: (id: string | null) => void;
  actions: ReservationActions;
  onDecline: (reservation: Reservation) => void;
  onNew: () => void;
}

/** The chosen day's heading, status filter and reservations, grouped by evening when there are many. */
export function DayReservations({
  date,
  filter,
  onFilter,
  query,
  selectedId,
  onSelect,
  actions,
  onDecline,
  onNew,
}: Props) {
  const { t, locale } = useI18n();
  const names = useAreaTableNames();
  const list = query.data?.reservations ?? [];
  return (
    <section className="flex flex-col gap-3">
      <div className="flex flex-wrap items-end justify-between gap-3">
        <div>
          <h2 className="text-lg font-semibold" data-testid="day-heading">
            {dayHeading(date, locale)}
          </h2>
          {query.data && (
            <p className="text-sm text-[var(--text-secondary)]">
              {t("reservierungenPage.reservationsCount", { count: query.data.total })}
            </p>
          )}
        </div>
        <div className="flex gap-1.5" role="group">
          {statusFilters.map(({ value, label }) => (
            <button
              key={value || "all"}
              type="button"
              aria-pressed={filter === value}
              onClick={() => onFilter(value)}
              className={`rounded-full px-3 py-1 text-sm font-medium ${
                filter === value
                  ? "bg-[var(--text-primary)] text-[var(--bg-card)]"
                  : "border border-[var(--border)] text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"
              }`}
            >
              {t(label)}
            </button>
          ))}
        </div>
      </div>
      {query.isLoading ? (
        <div className="flex flex-col gap-2" aria-busy="true">
          {Array.from({ length: 5 }, (_, i) => (
            <div key={i} className="skeleton h-14 rounded-[var(--radius-md)]" />
          ))}
        </div>
      ) : query.error ? (
        <ErrorState error={query.error} onRetry={() => void query.refetch()} retrying={query.isFetching} />
      ) : list.length === 0 ? (
        <div role="status" className="flex flex-col items-center gap-2 py-12 text-center text-[var(--text-muted)]">
          <Wine size={32} aria-hidden="true" />
          <p className="text-sm font-medium text-[var(--text-secondary)]">{t("reservierungenPage.emptyStateTitle")}</p>
          <button type="button" onClick={onNew} className="text-sm font-semibold text-[var(--coral)] hover:underline">
            {t("reservierungenPage.emptyStateCta")}
          </button>
        </div>
      ) : (
        groupReservations(list).map((group) => (
          <div key={group.title ?? "all"} className="flex flex-col gap-2">
            {group.title && (
              <h3 className="text-xs font-semibold tracking-wide text-[var(--text-muted)] uppercase">
                {t(group.title)}
              </h3>
            )}
            <ul className="flex flex-col gap-2">
              {group.reservations.map((r) => (
                <ReservationRow
                  key={r.id}
                  reservation={r}
                  selected={r.id === selectedId}
                  actions={actions}
                  areaName={names.areaName(r.area_id)}
                  tableName={names.tableName(r.table_id)}
                  onSelect={() => onSelect(r.id === selectedId ? null : r.id)}
                  onDecline={() => onDecline(r)}
                />
              ))}
            </ul>
          </div>
        ))
      )}
    </section>
  );
}
