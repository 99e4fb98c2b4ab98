import { Languages } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { locales } from "../i18n/locales";

/** The language picker; the settings page reuses it. */
export function LanguageChoice() {
  const { t, locale, setLocale, available } = useI18n();
  return (
    <label className="flex items-center gap-2 text-sm">
      <Languages size={16} className="text-[var(--text-muted)]" />
      <span className="sr-only">{t("lang.switch")}</span>
      <span aria-hidden="true">{t("lang.label")}</span>
      <select
        value={locale}
        onChange={(e) =>
          setLocale(e.target.value).catch((error: unknown) => console.error("[i18n] locale failed to load", error))
        }
        aria-label={t("lang.switch")}
        data-testid="language-choice"
        className="ms-auto rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-card)] px-2 py-1 text-sm"
      >
        {locales
          .filter((l) => available.includes(l.code))
          .map((l) => (
            <option key={l.code} value={l.code} lang={l.code}>
              {l.name}
            </option>
          ))}
      </select>
    </label>
  );
}
