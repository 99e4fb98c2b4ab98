import { useState } from "react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { Overlay, buttonPrimary, buttonSecondary, inputClass } from "../Overlay";

interface Props {
  title: string;
  subtitle: string;
  label: string;
  placeholder: string;
  hint: string;
  confirm: string;
  confirming: string;
  busy: boolean;
  onCancel: () => void;
  onConfirm: (reason: string) => void;
}

/** A rejection needs a reason: the button waits for text that is more than blanks, and sends it trimmed. */
export function ReasonDialog(props: Props) {
  const { t } = useI18n();
  const [reason, setReason] = useState("");
  const footer = (
    <>
      <button type="button" className={buttonSecondary} onClick={props.onCancel}>
        {t("common.cancel")}
      </button>
      <button
        type="button"
        className={`${buttonPrimary} bg-red-600`}
        disabled={!reason.trim() || props.busy}
        onClick={() => props.onConfirm(reason.trim())}
        data-testid="reason-confirm"
      >
        {props.busy ? props.confirming : props.confirm}
      </button>
    </>
  );
  return (
    <Overlay title={props.title} subtitle={props.subtitle} onClose={props.onCancel} footer={footer} width={460}>
      <label className="flex flex-col gap-1 text-sm">
        {props.label}
        <textarea
          className={inputClass}
          rows={3}
          placeholder={props.placeholder}
          value={reason}
          onChange={(e) => setReason(e.target.value)}
          data-testid="reason-input"
        />
      </label>
      <p className="mt-2 text-xs text-[var(--text-muted)]">{props.hint}</p>
    </Overlay>
  );
}
