export const locales = [
  { code: "de", name: "Deutsch", dir: "ltr" },
  { code: "en", name: "English", dir: "ltr" },
  { code: "tr", name: "Türkçe", dir: "ltr" },
  { code: "ar", name: "العربية", dir: "rtl" },
  { code: "ru", name: "Русский", dir: "ltr" },
  { code: "pl", name: "Polski", dir: "ltr" },
  { code: "fa", name: "فارسی", dir: "rtl" },
  { code: "es", name: "Español", dir: "ltr" },
  { code: "fr", name: "Français", dir: "ltr" },
] as const;

export type LocaleCode = (typeof locales)[number]["code"];

export const fallbackLocale: LocaleCode = "de";

export function isLocaleCode(value: unknown): value is LocaleCode {
  return locales.some((l) => l.code === value);
}

export function directionOf(code: LocaleCode): "ltr" | "rtl" {
  return locales.find((l) => l.code === code)?.dir ?? "ltr";
}
