import { useState } from "react";
import { useI18n } from "../i18n/I18nProvider";
import { instantOf, serviceInstant, todayIn, wallTimeAt } from "../format/zonedTime";
import { DateField } from "./DateField";
import { TimeField } from "./TimeField";

interface Props {
  label: string;
  /** An instant "yyyy-MM-ddTHH:MM:SSZ"; "" when empty; null while part of it cannot be read. */
  value: string | null;
  onChange: (instant: string | null) => void;
  /** The zone whose wall clock the day and time are read in: the venue's, not the computer's. */
  zone: string;
  testId?: string;
}

const wallOf = (instant: string | null, zone: string) => {
  const date = instant ? new Date(instant) : null;
  return date && !Number.isNaN(date.getTime()) ? wallTimeAt(date, zone) : { day: "", time: "" };
};

/** A moment as a day and a clock time of the venue's wall clock, in the interface's language. */
export function DateTimeField({ label, value, onChange, zone, testId }: Props) {
  const { t } = useI18n();
  const [parts, setParts] = useState<{ day: string | null; time: string | null }>(() => wallOf(value, zone));
  const [handedOn, setHandedOn] = useState<string | null>(value);
  if (value !== handedOn) {
    setHandedOn(value);
    setParts(wallOf(value, zone));
  }

  const change = (next: { day: string | null; time: string | null }) => {
    setParts(next);
    const { day, time } = next;
    const instant =
      day === "" && time === "" ? "" : day && time ? serviceInstant(instantOf({ day, time }, zone)) : null;
    setHandedOn(instant);
    if (instant !== handedOn) onChange(instant);
  };

  return (
    <div role="group" aria-label={label} className="flex flex-col gap-1 text-sm" data-testid={testId}>
      <span className="font-medium text-[var(--text-secondary)]">{label}</span>
      <div className="flex flex-wrap items-start gap-2">
        <DateField
          value={parts.day}
          onChange={(day) => change({ ...parts, day })}
          today={todayIn(zone)}
          aria-label={`${label} · ${t("field.day")}`}
          testId={testId && `${testId}-day`}
        />
        <TimeField
          value={parts.time}
          onChange={(time) => change({ ...parts, time })}
          aria-label={`${label} · ${t("field.time")}`}
          testId={testId && `${testId}-time`}
        />
      </div>
    </div>
  );
}
