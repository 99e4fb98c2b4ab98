import { CalendarDays } from "lucide-react";
import { useState } from "react";
import { useI18n } from "../i18n/I18nProvider";
import { today as computerToday } from "../format/dates";
import { formatDay, parseDay } from "../format/fieldFormats";
import { CalendarPopover } from "./CalendarPopover";
import { inputBase } from "./controlStyles";
import { useFieldText } from "./useFieldText";

interface Props {
  /** "yyyy-MM-dd"; "" when empty; null while the typed text cannot be read. */
  value: string | null;
  onChange: (day: string | null) => void;
  /** The venue's today, marked in the calendar. */
  today?: string;
  /** Days before this one cannot be picked from the calendar. */
  min?: string;
  className?: string;
  testId?: string;
  "aria-label"?: string;
}

/**
 * A day written and read as the interface's language writes it (16.03.2026, 03/16/2026), typed
 * or picked from a calendar in the same language — not as the computer's locale would.
 */
export function DateField({
  value,
  onChange,
  today = computerToday(),
  min,
  className = "w-36",
  testId,
  ...rest
}: Props) {
  const { t, locale } = useI18n();
  const [input, setInput] = useState<HTMLInputElement | null>(null);
  const [open, setOpen] = useState(false);
  const field = useFieldText(
    value,
    (day) => formatDay(day, locale),
    (text) => parseDay(text, locale),
    onChange,
  );
  const example = formatDay(today, locale);
  return (
    <span className="inline-flex flex-col gap-1">
      <span className="relative inline-flex">
        <input
          ref={setInput}
          type="text"
          autoComplete="off"
          className={`${inputBase} pe-9 ${className}`}
          value={field.text}
          onChange={(e) => field.change(e.target.value)}
          onBlur={field.leave}
          aria-invalid={field.invalid}
          aria-label={rest["aria-label"]}
          placeholder={example}
          data-testid={testId}
        />
        <button
          type="button"
          className="absolute inset-y-0 end-0 flex w-8 items-center justify-center text-[var(--text-muted)] hover:text-[var(--text-primary)]"
          onClick={() => setOpen((o) => !o)}
          aria-label={t("field.openCalendar")}
          aria-expanded={open}
        >
          <CalendarDays size={16} />
        </button>
      </span>
      {field.invalid && (
        <span role="alert" className="text-xs text-red-700">
          {t("field.invalidDate", { example })}
        </span>
      )}
      {open && input && (
        <CalendarPopover
          anchor={input}
          value={value ?? ""}
          today={today}
          min={min}
          onPick={(day) => {
            field.change(formatDay(day, locale));
            setOpen(false);
            input.focus();
          }}
          onClose={() => setOpen(false)}
        />
      )}
    </span>
  );
}
