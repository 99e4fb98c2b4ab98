import { Check, Globe, StickyNote, X } from "lucide-react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { isClosedStatus, statusLook, type Reservation } from "../records";
import { startTime } from "./dayList";
import type { ReservationActions } from "./useReservationActions";

interface Props {
  reservation: Reservation;
  selected: boolean;
  actions: ReservationActions;
  areaName: string | undefined;
  tableName: string | undefined;
  onSelect: () => void;
  onDecline: () => void;
}

export function ReservationRow({ reservation: r, selected, actions, areaName, tableName, onSelect, onDecline }: Props) {
  const { t } = useI18n();
  const status = actions.statusOf(r);
  const look = statusLook(status);
  const running = actions.running(r.id);
  const failure = actions.failure(r.id);
  const pending = status === "pending";
  const facts = [tableName, `${r.duration_minutes} ${t("common.minutesShort")}`, areaName].filter(Boolean);
  return (
    <li data-testid="reservation-row" data-id={r.id} data-status={status}>
      <div
        className={`flex items-center gap-3 rounded-[var(--radius-md)] border-l-4 bg-[var(--bg-card)] px-3 py-2.5 ${
          pending ? "border-l-[#F5A623]" : "border-l-transparent"
        } ${selected ? "ring-2 ring-[var(--coral)]" : "shadow-[var(--shadow-sm)]"} ${
          isClosedStatus(status) ? "opacity-50 grayscale" : ""
        }`}
      >
        <button
          type="button"
          onClick={onSelect}
          aria-pressed={selected}
          className="flex min-w-0 flex-1 items-center gap-3 text-left"
        >
          <span className="w-12 shrink-0 font-mono text-sm font-semibold tabular-nums">{startTime(r.starts_at)}</span>
          <span className="min-w-0 flex-1">
            <span className="block truncate font-semibold">{r.guest_name || t("reservations.guestFallback")}</span>
            <span className="flex flex-wrap items-center gap-x-2 text-xs text-[var(--text-secondary)]">
              {facts.map((fact) => (
                <span key={fact}>{fact}</span>
              ))}
              {r.source === "widget" && (
                <span className="inline-flex items-center gap-0.5">
                  <Globe size={11} aria-hidden="true" />
                  {t("reservations.sourceOnline")}
                </span>
              )}
              {r.source === "whatsapp" && <span>WhatsApp</span>}
              {r.notes && (
                <span title={r.notes} aria-label={r.notes}>
                  <StickyNote size={12} aria-hidden="true" />
                </span>
              )}
            </span>
          </span>
          <span className="shrink-0 text-right">
            <span className="block text-xl leading-none font-bold tabular-nums">{r.party_size}</span>
            <span className={`text-[10px] font-bold uppercase ${look.className}`}>{t(look.label)}</span>
          </span>
        </button>
        {pending && (
          <span className="flex shrink-0 gap-1.5">
            <button
              type="button"
              title={t("reservations.confirm")}
              aria-label={t("reservations.confirm")}
              disabled={running === "confirm"}
              onClick={() => actions.confirm(r.id)}
              className="flex h-8 w-8 items-center justify-center rounded-[var(--radius-sm)] bg-[#4CAF80] text-white hover:brightness-95 disabled:opacity-50"
              data-testid="row-confirm"
            >
              <Check size={16} />
            </button>
            <button
              type="button"
              title={t("reservations.reject")}
              aria-label={t("reservations.reject")}
              disabled={running === "reject"}
              onClick={onDecline}
              className="flex h-8 w-8 items-center justify-center rounded-[var(--radius-sm)] bg-red-600 text-white hover:bg-red-700 disabled:opacity-50"
              data-testid="row-decline"
            >
              <X size={16} />
            </button>
          </span>
        )}
      </div>
      {(failure === "confirm" || failure === "reject") && (
        <p role="alert" className="px-3 pt-1 text-xs text-[var(--status-danger)]">
          ⚠ {t(failure === "confirm" ? "reservations.confirmError" : "reservations.rejectError")}
        </p>
      )}
    </li>
  );
}
