import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Look } from "./looks";

/** A status or priority badge; an unknown value shows as written, in grey. */
export function Badge({ look, raw }: { look: Look | undefined; raw: string }) {
  const { t } = useI18n();
  return (
    <span
      className="rounded-full px-2 py-0.5 text-xs font-semibold whitespace-nowrap"
      style={{ background: look?.background ?? "#f3f4f6", color: look?.color ?? "#6b7280" }}
    >
      {look ? t(look.label) : raw}
    </span>
  );
}
