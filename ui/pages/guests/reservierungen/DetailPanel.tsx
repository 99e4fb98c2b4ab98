import { CalendarDays, Check, Globe, MessageCircle, Phone } from "lucide-react";
import { useState } from "react";
import { Dialog } from "../../../core/components/Dialog";
import { buttonDanger, buttonSecondary } from "../../../core/components/controlStyles";
import type { MessageKey } from "../../../core/i18n/keys";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { sourceName, type Reservation } from "../records";
import { useAreaTableNames } from "../useAreaTableNames";
import { arrivalText, initialsOf } from "./dayList";
import type { ReservationAction, ReservationActions } from "./useReservationActions";

const notices: Record<ReservationAction, MessageKey> = {
  confirm: "guestDetail.confirmedToast",
  reject: "guestDetail.rejectedToast",
  cancel: "guestDetail.cancelledToast",
};
const failures: Record<ReservationAction, MessageKey> = {
  confirm: "guestDetail.confirmFailedToast",
  reject: "guestDetail.rejectFailedToast",
  cancel: "guestDetail.cancelFailedToast",
};
const sourceIcons: Record<string, typeof Globe> = { widget: Globe, whatsapp: MessageCircle, phone: Phone };

interface Props {
  reservation: Reservation | undefined;
  actions: ReservationActions;
  onDecline: (reservation: Reservation) => void;
}

/** The selected reservation: who, how many, where, and what can be done with it now. */
export function DetailPanel({ reservation: r, actions, onDecline }: Props) {
  const { t, locale } = useI18n();
  const names = useAreaTableNames();
  const [asking, setAsking] = useState(false);
  const notice = actions.notice;
  const noticeLine = notice && (
    <p
      role="status"
      className="flex items-center gap-1.5 rounded-[var(--radius-sm)] bg-green-100 px-2 py-1.5 text-sm text-green-800"
    >
      <Check size={14} aria-hidden="true" /> {t(notices[notice])}
    </p>
  );
  if (!r) {
    return (
      <div className="flex flex-col gap-3">
        {noticeLine}
        <div className="flex flex-col items-center gap-2 py-12 text-center text-[var(--text-muted)]">
          <CalendarDays size={28} aria-hidden="true" />
          <p className="text-sm">{t("guestDetail.selectReservationEmpty")}</p>
        </div>
      </div>
    );
  }
  const status = actions.statusOf(r);
  const running = actions.running(r.id);
  const failure = actions.failure(r.id);
  const source = sourceName(r.source);
  const SourceIcon = sourceIcons[r.source];
  const name = r.guest_name || t("guestDetail.guestFallbackName");
  const facts: [MessageKey, string][] = [
    ["guestDetail.partySizeLabel", String(r.party_size)],
    ["guests.durationLabel", `${r.duration_minutes} ${t("common.minutesShort")}`],
    ["guestDetail.tableLabel", names.tableName(r.table_id) ?? t("guestDetail.autoAssigned")],
    ["guests.areaLabel", names.areaName(r.area_id) ?? "—"],
  ];
  return (
    <div className="flex flex-col gap-4" data-testid="detail-panel">
      {noticeLine ??
        (failure && (
          <p role="alert" className="text-sm text-[var(--status-danger)]">
            {t(failures[failure])}
          </p>
        ))}
      <header className="flex items-center gap-3">
        <span className="flex h-11 w-11 shrink-0 items-center justify-center rounded-full bg-[var(--coral)] font-semibold text-white">
          {initialsOf(r.guest_name)}
        </span>
        <div className="min-w-0 text-sm">
          <p className="truncate text-base font-semibold">{name}</p>
          <p className="flex items-center gap-1 text-[var(--text-secondary)]">
            {SourceIcon && <SourceIcon size={12} aria-hidden="true" />}
            {"key" in source ? t(source.key) : source.raw}
          </p>
          {r.guest_phone && <p className="truncate">{r.guest_phone}</p>}
          {r.guest_email && <p className="truncate">{r.guest_email}</p>}
        </div>
      </header>
      <dl className="grid grid-cols-2 gap-2">
        {facts.map(([label, value]) => (
          <div key={label} className="rounded-[var(--radius-sm)] bg-[var(--bg-card-hover)] px-2 py-1.5">
            <dt className="text-[11px] text-[var(--text-secondary)]">{t(label)}</dt>
            <dd className="font-semibold">{value}</dd>
          </div>
        ))}
      </dl>
      {status === "pending" && (
        <div className="flex flex-col gap-2">
          <button
            type="button"
            disabled={running === "confirm"}
            onClick={() => actions.confirm(r.id)}
            className="rounded-[var(--radius-sm)] bg-[#4CAF80] px-3 py-2 text-sm font-semibold text-white hover:brightness-95 disabled:opacity-60"
            data-testid="panel-confirm"
          >
            {running === "confirm" ? t("guestDetail.confirming") : t("guestDetail.confirmButton")}
          </button>
          <button
            type="button"
            className={buttonSecondary}
            disabled={running === "reject"}
            onClick={() => onDecline(r)}
            data-testid="panel-decline"
          >
            {t("guestDetail.rejectButton")}
          </button>
        </div>
      )}
      {status === "confirmed" && (
        <button
          type="button"
          className={buttonSecondary}
          disabled={running === "cancel"}
          onClick={() => setAsking(true)}
          data-testid="panel-cancel"
        >
          {t("guestDetail.cancelButton")}
        </button>
      )}
      <section className="text-sm">
        <h3 className="mb-1 text-xs font-semibold tracking-wide text-[var(--text-muted)] uppercase">
          {t("guestDetail.reservationSectionTitle")}
        </h3>
        <p>{arrivalText(r.starts_at, locale)}</p>
        {r.notes && <p className="mt-1 whitespace-pre-wrap text-[var(--text-secondary)]">{r.notes}</p>}
      </section>
      {asking && (
        <Dialog
          title={t("guestDetail.cancelConfirm")}
          onClose={() => setAsking(false)}
          width={400}
          testId="cancel-confirm"
          actions={
            <>
              <button type="button" className={buttonSecondary} onClick={() => setAsking(false)}>
                {t("common.cancel")}
              </button>
              <button
                type="button"
                className={buttonDanger}
                onClick={() => {
                  setAsking(false);
                  actions.cancel(r.id);
                }}
                data-testid="cancel-yes"
              >
                {t("guestDetail.cancelButton")}
              </button>
            </>
          }
        >
          <p className="text-sm">{name}</p>
        </Dialog>
      )}
    </div>
  );
}
