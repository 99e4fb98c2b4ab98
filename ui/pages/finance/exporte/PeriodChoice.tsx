import { DateField } from "../../../core/components/DateField";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { PeriodName } from "./workbooks";

const periods = [
  ["week", "exporte.periodWeek"],
  ["month", "exporte.periodMonth"],
  ["year", "exporte.periodYear"],
  ["custom", "exporte.periodCustom"],
] as const;

interface Props {
  testId: string;
  name: PeriodName;
  onName: (name: PeriodName) => void;
  from: string | null;
  to: string | null;
  onFrom: (day: string | null) => void;
  onTo: (day: string | null) => void;
}

/** Week, month, year or two days of one's own, as a segmented control with the choice in coral. */
export function PeriodChoice({ testId, name, onName, from, to, onFrom, onTo }: Props) {
  const { t } = useI18n();
  return (
    <div className="flex flex-col gap-2">
      <div
        className="inline-flex w-fit flex-wrap gap-1 rounded-[var(--radius-sm)] border border-[var(--border)] p-0.5"
        role="radiogroup"
      >
        {periods.map(([id, label]) => (
          <button
            key={id}
            type="button"
            role="radio"
            aria-checked={name === id}
            className={`rounded px-2 py-1 text-xs font-medium ${
              name === id ? "bg-[var(--coral)] text-white" : "hover:bg-[var(--bg-card-hover)]"
            }`}
            onClick={() => onName(id)}
            data-testid={`${testId}-period-${id}`}
          >
            {t(label)}
          </button>
        ))}
      </div>
      {name === "custom" && <DateRange testId={testId} from={from} to={to} onFrom={onFrom} onTo={onTo} />}
    </div>
  );
}

/** Two days joined by "bis"; either may be left empty. */
export function DateRange({ testId, from, to, onFrom, onTo }: Omit<Props, "name" | "onName">) {
  const { t } = useI18n();
  return (
    <div className="flex flex-wrap items-center gap-2 text-sm">
      <DateField value={from} onChange={onFrom} testId={`${testId}-from`} aria-label={t("kassenbuch.dateFrom")} />
      <span>{t("exporte.dateRangeTo")}</span>
      <DateField value={to} onChange={onTo} testId={`${testId}-to`} aria-label={t("kassenbuch.dateTo")} />
    </div>
  );
}
