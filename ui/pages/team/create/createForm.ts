// The creation dialog's inputs and how an opening fills them from its context. Times, staff need,
// break, notes, repetition and colour keep their last values between openings unless the context
// names them; days and people always come from the context.
import type { CreateContext } from "./createContext";
import { breakCycle, daysOfRange } from "./createPlan";

export const swatches = ["#E8736C", "#2dd4bf", "#a78bfa", "#fbbf24", "#60a5fa", "#86efac"] as const;

export interface CreateForm {
  area: string;
  /** "HH:MM"; null while the field holds text that cannot be read. */
  start: string | null;
  end: string | null;
  /** "yyyy-MM-dd"; null while the field holds text that cannot be read. */
  firstDay: string | null;
  lastDay: string | null;
  /** Days of the range that are left out. */
  skipped: string[];
  required: number;
  breakMinutes: number;
  /** Ticked people in ticking order. */
  ticked: string[];
  notes: string;
  repeat: number;
  colour: string;
}

export const initialForm = (today: string): CreateForm => ({
  area: "",
  start: "17:00",
  end: "22:00",
  firstDay: today,
  lastDay: today,
  skipped: [],
  required: 1,
  breakMinutes: 0,
  ticked: [],
  notes: "",
  repeat: 0,
  colour: swatches[0],
});

const time = (value: string | undefined) => (value && /^\d{2}:\d{2}/.test(value) ? value.slice(0, 5) : undefined);

/** The form as an opening with this context shows it. */
export function formForOpening(previous: CreateForm, context: CreateContext, today: string): CreateForm {
  const days = [...new Set(context.days)].sort();
  const first = days[0] ?? today;
  const last = days[days.length - 1] ?? first;
  const chosen = new Set(days);
  const breakMinutes = (breakCycle as readonly number[]).includes(context.break_minutes ?? -1)
    ? context.break_minutes!
    : previous.breakMinutes;
  return {
    ...previous,
    area: context.area ?? previous.area,
    start: time(context.start_time) ?? previous.start,
    end: time(context.end_time) ?? previous.end,
    breakMinutes,
    firstDay: first,
    lastDay: last,
    skipped: days.length > 1 ? daysOfRange(first, last).filter((d) => !chosen.has(d)) : [],
    ticked: [...new Set(context.staffIds)],
  };
}

/** The days shifts are made for: the range without the days left out. */
export function formDays(form: CreateForm): string[] {
  if (!form.firstDay || !form.lastDay) return [];
  return daysOfRange(form.firstDay, form.lastDay).filter((d) => !form.skipped.includes(d));
}

/** A new first day also becomes the last day, as a single day is the common case. */
export const withFirstDay = (form: CreateForm, day: string | null): CreateForm => ({
  ...form,
  firstDay: day,
  lastDay: day,
  skipped: [],
});

export const withLastDay = (form: CreateForm, day: string | null): CreateForm => ({
  ...form,
  lastDay: day,
  skipped: [],
});

/** Leaves a day of the range out or takes it back; the last day left stays. */
export function toggleDay(form: CreateForm, day: string): CreateForm {
  if (form.skipped.includes(day)) return { ...form, skipped: form.skipped.filter((d) => d !== day) };
  if (formDays(form).length <= 1) return form;
  return { ...form, skipped: [...form.skipped, day] };
}

export const togglePerson = (form: CreateForm, id: string): CreateForm => ({
  ...form,
  ticked: form.ticked.includes(id) ? form.ticked.filter((x) => x !== id) : [...form.ticked, id],
});
