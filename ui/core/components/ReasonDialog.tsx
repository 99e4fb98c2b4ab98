import { useState } from "react";
import { useI18n } from "../i18n/I18nProvider";
import { buttonDanger, buttonSecondary, inputClass } from "./controlStyles";
import { Dialog } from "./Dialog";
import { Field } from "./Field";

interface Props {
  title: string;
  subtitle: string;
  label: string;
  placeholder: string;
  hint: string;
  confirm: string;
  confirming: string;
  busy: boolean;
  /** Why the last attempt failed; the typed reason stays for another try. */
  error?: string;
  onCancel: () => void;
  onConfirm: (reason: string) => void;
}

/** A refusal needs a reason: the button waits for text that is more than blanks, and sends it trimmed. */
export function ReasonDialog(props: Props) {
  const { t } = useI18n();
  const [reason, setReason] = useState("");
  const actions = (
    <>
      <button type="button" className={buttonSecondary} onClick={props.onCancel}>
        {t("common.cancel")}
      </button>
      <button
        type="button"
        className={buttonDanger}
        disabled={!reason.trim() || props.busy}
        onClick={() => props.onConfirm(reason.trim())}
        data-testid="reason-confirm"
      >
        {props.busy ? props.confirming : props.confirm}
      </button>
    </>
  );
  return (
    <Dialog
      title={props.title}
      subtitle={props.subtitle}
      onClose={props.onCancel}
      actions={actions}
      error={props.error}
      width={460}
    >
      <Field label={props.label} hint={props.hint}>
        <textarea
          className={inputClass}
          rows={3}
          placeholder={props.placeholder}
          value={reason}
          onChange={(e) => setReason(e.target.value)}
          data-testid="reason-input"
        />
      </Field>
    </Dialog>
  );
}
