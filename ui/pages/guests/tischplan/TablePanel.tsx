import { X } from "lucide-react";
import { BackendUnavailable } from "../../../core/components/BackendUnavailable";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Table } from "../areasApi";
import type { Reservation } from "../records";
import type { TableDay } from "./liveStatus";
import { statusLook } from "./statusLook";

function ReservationCard({ reservation, now }: { reservation: Reservation; now?: boolean }) {
  const { t } = useI18n();
  return (
    <li
      className={`flex flex-col gap-0.5 rounded-[var(--radius-sm)] border p-3 text-sm ${
        now ? "border-[#E8736C] bg-[var(--coral-light)]" : "border-[var(--border)]"
      }`}
      data-testid="panel-reservation"
    >
      <div className="flex items-center justify-between gap-2">
        <span className="truncate font-semibold">{reservation.guest_name || t("mitarbeiter.unknownName")}</span>
        {now && <span className="text-xs font-semibold uppercase text-[#E8736C]">{t("tischplan.now")}</span>}
      </div>
      <span className="text-[var(--text-secondary)]">
        {t("publicBooking.confirmationTime", { time: reservation.starts_at.slice(11, 16) })} ·{" "}
        {t("tischplan.personsShort", { count: reservation.party_size })}
      </span>
      {reservation.notes && <span className="italic text-[var(--text-secondary)]">"{reservation.notes}"</span>}
    </li>
  );
}

interface Props {
  table: Table;
  /** The table's day; undefined when today's reservations could not be read. */
  day: TableDay | undefined;
  onClose: () => void;
}

/** The chosen table's reservations of the day: the one at the table now and those still to come. */
export function TablePanel({ table, day, onClose }: Props) {
  const { t } = useI18n();
  const heading = "mb-2 text-xs font-semibold uppercase tracking-wide text-[var(--text-muted)]";
  return (
    <aside
      className="flex w-72 shrink-0 flex-col gap-4 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4"
      data-testid="table-panel"
    >
      <div className="flex items-start justify-between gap-2">
        <div>
          <p className="text-xs font-semibold uppercase text-[var(--coral)]">{t("tischplan.live")}</p>
          <h2 className="text-lg font-semibold">{table.name}</h2>
          <p className="text-sm text-[var(--text-secondary)]">{t("admin.personMany", { count: table.max_capacity })}</p>
        </div>
        <button
          type="button"
          className="rounded-[var(--radius-sm)] p-1.5 text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"
          aria-label={t("dialog.close")}
          onClick={onClose}
        >
          <X size={16} />
        </button>
      </div>
      {!day ? (
        <BackendUnavailable what={t("nav.reservierungen")} />
      ) : (
        <>
          {day.current ? (
            <section>
              <h3 className={heading}>{t("tischplan.current")}</h3>
              <ul>
                <ReservationCard reservation={day.current} now />
              </ul>
            </section>
          ) : (
            <div className="flex items-start gap-2 text-sm">
              <span className="mt-1.5 h-2.5 w-2.5 rounded-full" style={{ backgroundColor: statusLook.free.colour }} />
              <div>
                <p className="font-semibold">{t("tischplan.tableFree")}</p>
                <p className="text-[var(--text-secondary)]">{t("tischplan.noActiveReservation")}</p>
              </div>
            </div>
          )}
          {day.later.length > 0 && (
            <section>
              <h3 className={heading}>{t("tischplan.laterToday")}</h3>
              <ul className="flex flex-col gap-2">
                {day.later.map((reservation) => (
                  <ReservationCard key={reservation.id} reservation={reservation} />
                ))}
              </ul>
            </section>
          )}
          {!day.any && <p className="text-sm text-[var(--text-secondary)]">{t("tischplan.noReservationsToday")}</p>}
        </>
      )}
    </aside>
  );
}
