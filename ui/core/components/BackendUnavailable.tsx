import { AlertTriangle } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";

type Props =
  /** The standard notice: "{what} konnten nicht geladen werden", and that this is no empty list. */
  | { what: string; title?: never; detail?: never }
  /** A list's own heading with the reason in the service's or our words. */
  | { what?: never; title: string; detail: string };

/** Shown instead of a list whose source could not be read: an outage must not pass for "nothing there". */
export function BackendUnavailable(props: Props) {
  const { t } = useI18n();
  const title = props.title ?? t("reservations.backendUnavailable.title", { what: props.what });
  const detail = props.detail ?? t("reservations.backendUnavailable.message");
  return (
    <div
      role="alert"
      className="flex items-start gap-3 rounded-[var(--radius-md)] border border-amber-300 bg-amber-50 p-4 text-amber-800"
    >
      <AlertTriangle size={20} className="mt-0.5 shrink-0" />
      <div>
        <p className="font-semibold">{title}</p>
        <p className="text-sm">{detail}</p>
      </div>
    </div>
  );
}
