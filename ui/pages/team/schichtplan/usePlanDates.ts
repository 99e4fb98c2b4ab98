import { useMemo } from "react";
import { useI18n } from "../../../core/i18n/I18nProvider";

const utc = (day: string) => new Date(`${day}T00:00:00Z`);

/** Days and months as the interface's language writes them ("Mo.", "Mon", "Dezember 2026", "December 2026"). */
export function usePlanDates() {
  const { locale } = useI18n();
  return useMemo(() => {
    const tag = `${locale}-u-ca-gregory-nu-latn`;
    const weekday = new Intl.DateTimeFormat(tag, { weekday: "short", timeZone: "UTC" });
    const month = new Intl.DateTimeFormat(tag, { month: "long", year: "numeric", timeZone: "UTC" });
    return {
      weekday: (day: string) => weekday.format(utc(day)),
      /** The first two letters, for the narrow columns of the month. */
      weekdayShort: (day: string) => weekday.format(utc(day)).replace(/\.$/, "").slice(0, 2),
      dayNumber: (day: string) => String(Number(day.slice(8, 10))),
      month: (day: string) => month.format(utc(day)),
    };
  }, [locale]);
}
