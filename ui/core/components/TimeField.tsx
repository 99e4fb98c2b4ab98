import { useI18n } from "../i18n/I18nProvider";
import { formatTime, parseTime } from "../format/fieldFormats";
import { inputBase } from "./controlStyles";
import { useFieldText } from "./useFieldText";

interface Props {
  /** "HH:MM"; "" when empty; null while the typed text cannot be read. */
  value: string | null;
  onChange: (time: string | null) => void;
  className?: string;
  testId?: string;
  "aria-label"?: string;
}

/** A clock time written and read as the interface's language writes it, not the computer's. */
export function TimeField({ value, onChange, className = "w-28", testId, ...rest }: Props) {
  const { t, locale } = useI18n();
  const field = useFieldText(
    value,
    (time) => formatTime(time, locale),
    (text) => parseTime(text, locale),
    onChange,
  );
  return (
    <span className="inline-flex flex-col gap-1">
      <input
        type="text"
        inputMode="text"
        autoComplete="off"
        className={`${inputBase} ${className}`}
        value={field.text}
        onChange={(e) => field.change(e.target.value)}
        onBlur={field.leave}
        aria-invalid={field.invalid}
        aria-label={rest["aria-label"]}
        placeholder={formatTime("17:00", locale)}
        data-testid={testId}
      />
      {field.invalid && (
        <span role="alert" className="text-xs text-red-700">
          {t("field.invalidTime", { example: formatTime("17:00", locale) })}
        </span>
      )}
    </span>
  );
}
