import { useState } from "react";
import { Dialog } from "../../../core/components/Dialog";
import { buttonDanger, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import type { MessageKey } from "../../../core/i18n/keys";
import { useI18n } from "../../../core/i18n/I18nProvider";

const reasons: MessageKey[] = [
  "reservations.rejectReason.soldOut",
  "reservations.rejectReason.outsideHours",
  "reservations.rejectReason.noTables",
  "reservations.rejectReason.other",
];
const other = "reservations.rejectReason.other";

/** Declining asks why; the reason goes with the request and stays with the reservation. */
export function DeclineDialog({ onCancel, onDecline }: { onCancel: () => void; onDecline: (reason: string) => void }) {
  const { t } = useI18n();
  const [choice, setChoice] = useState<MessageKey>();
  const [text, setText] = useState("");
  const reason = choice === other ? text.trim() : choice ? t(choice) : "";
  const actions = (
    <>
      <button type="button" className={buttonSecondary} onClick={onCancel}>
        {t("common.cancel")}
      </button>
      <button
        type="button"
        className={buttonDanger}
        disabled={!reason}
        onClick={() => onDecline(reason)}
        data-testid="decline-confirm"
      >
        {t("reservations.reject")}
      </button>
    </>
  );
  return (
    <Dialog
      title={t("reservations.rejectModal.title")}
      onClose={onCancel}
      actions={actions}
      width={440}
      testId="decline-dialog"
    >
      <fieldset className="flex flex-col gap-2">
        {reasons.map((key) => (
          <label
            key={key}
            className={`flex cursor-pointer items-center gap-2 rounded-[var(--radius-sm)] border px-3 py-2 text-sm ${
              choice === key ? "border-[var(--coral)] bg-[var(--coral-light)]" : "border-[var(--border)]"
            }`}
          >
            <input type="radio" name="decline-reason" checked={choice === key} onChange={() => setChoice(key)} />
            {t(key)}
          </label>
        ))}
        {choice === other && (
          <textarea
            className={inputClass}
            rows={2}
            value={text}
            autoFocus
            placeholder={t("reservations.rejectReason.customPlaceholder")}
            onChange={(e) => setText(e.target.value)}
            data-testid="decline-text"
          />
        )}
      </fieldset>
    </Dialog>
  );
}
