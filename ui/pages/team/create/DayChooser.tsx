import { Info } from "lucide-react";
import { DateField } from "../../../core/components/DateField";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { daysOfRange } from "./createPlan";
import { formDays, toggleDay, withFirstDay, withLastDay, type CreateForm } from "./createForm";
import { dayName } from "../schichtplan/dayNames";

/** Beyond a month the days are not listed one by one; the whole range is taken. */
const MAX_LISTED_DAYS = 31;

interface Props {
  form: CreateForm;
  onChange: (form: CreateForm) => void;
  today: string;
}

/** First and last day, and within a range the single days, each of which can be left out. */
export function DayChooser({ form, onChange, today }: Props) {
  const { t, locale } = useI18n();
  const range = form.firstDay && form.lastDay ? daysOfRange(form.firstDay, form.lastDay) : [];
  const chosen = new Set(formDays(form));
  return (
    <div className="flex flex-col gap-2">
      <div className="flex flex-wrap items-start gap-3">
        <DateField
          value={form.firstDay}
          onChange={(day) => onChange(withFirstDay(form, day))}
          today={today}
          testId="first-day"
          aria-label={t("schichtplan.fieldVon")}
        />
        <DateField
          value={form.lastDay}
          onChange={(day) => onChange(withLastDay(form, day))}
          today={today}
          min={form.firstDay ?? undefined}
          testId="last-day"
          aria-label={t("schichtplan.fieldBis")}
        />
      </div>
      {range.length > 1 && range.length <= MAX_LISTED_DAYS && (
        <div className="flex flex-wrap gap-1.5" role="group" aria-label={t("schichtplan.create.days")}>
          {range.map((day) => (
            <button
              key={day}
              type="button"
              aria-pressed={chosen.has(day)}
              onClick={() => onChange(toggleDay(form, day))}
              data-testid="day-chip"
              data-day={day}
              className={`rounded-full border px-2.5 py-1 text-xs font-medium ${
                chosen.has(day)
                  ? "border-[var(--coral)] bg-[var(--coral-light)] text-[var(--coral-dark)]"
                  : "border-[var(--border)] text-[var(--text-muted)] line-through"
              }`}
            >
              {dayName(day, locale, "chip")}
            </button>
          ))}
        </div>
      )}
      {form.firstDay && form.firstDay < today && (
        <p className="flex items-center gap-2 rounded-[var(--radius-sm)] bg-blue-50 px-3 py-2 text-sm text-blue-800">
          <Info size={16} /> {t("schichtplan.pastDateInfo")}
        </p>
      )}
    </div>
  );
}
