import { ChevronLeft, ChevronRight } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import type { WeekNavigation } from "./useWeekNavigation";

interface Props {
  week: WeekNavigation;
  /** When given, the label becomes a button (a date picker, for example). */
  onLabelClick?: () => void;
}

const arrow =
  "inline-flex h-8 w-8 items-center justify-center rounded-[var(--radius-sm)] border border-[var(--border)] hover:bg-[var(--bg-card-hover)]";

export function WeekNavigator({ week, onLabelClick }: Props) {
  const { t } = useI18n();
  const label = (
    <>
      <span className="font-semibold">{t("week.calendarWeek", { number: week.weekNumber })}</span>
      <span className="text-[var(--text-secondary)]">{week.weekLabel}</span>
    </>
  );
  return (
    <div className="flex items-center gap-2">
      <button type="button" className={arrow} onClick={week.previous} aria-label="‹">
        <ChevronLeft size={16} className="rtl:rotate-180" />
      </button>
      <button type="button" className={arrow} onClick={week.next} aria-label="›">
        <ChevronRight size={16} className="rtl:rotate-180" />
      </button>
      {onLabelClick ? (
        <button type="button" className="flex items-center gap-2 px-2" onClick={onLabelClick}>
          {label}
        </button>
      ) : (
        <span className="flex items-center gap-2 px-2">{label}</span>
      )}
      {week.offset !== 0 && (
        <button type="button" className="text-sm text-[var(--coral)]" onClick={week.today}>
          {t("week.today")}
        </button>
      )}
    </div>
  );
}
