import { AlertTriangle } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";

/** Shown instead of a list whose source could not be read: an outage must not pass for "nothing there". */
export function BackendUnavailable({ what }: { what: string }) {
  const { t } = useI18n();
  return (
    <div
      role="alert"
      className="flex items-start gap-3 rounded-[var(--radius-md)] border border-amber-300 bg-amber-50 p-4 text-amber-800"
    >
      <AlertTriangle size={20} className="mt-0.5 shrink-0" />
      <div>
        <p className="font-semibold">{t("reservations.backendUnavailable.title", { what })}</p>
        <p className="text-sm">{t("reservations.backendUnavailable.message")}</p>
      </div>
    </div>
  );
}
