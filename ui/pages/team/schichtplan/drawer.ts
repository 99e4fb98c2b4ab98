// What the shift drawer shows, from one shift record.
import { format, parseISO } from "date-fns";
import { de } from "date-fns/locale";
import type { Shift } from "../api";
import { durationMinutes, netMinutes } from "../durations";

const badgeColours: Record<string, string> = {
  Theke: "bg-[#E8736C]/15 text-[#c2554e]",
  Service: "bg-teal-100 text-teal-800",
  Kasse: "bg-purple-100 text-purple-800",
  Garderobe: "bg-amber-100 text-amber-800",
  Backoffice: "bg-blue-100 text-blue-800",
};

export const areaBadgeClass = (area: string) => badgeColours[area] ?? "bg-gray-100 text-gray-700";

const clock = (dateTime: string | null | undefined, time: string | null | undefined) =>
  dateTime && dateTime.length > 10 ? format(new Date(dateTime), "HH:mm") : time ? time.slice(0, 5) : "—";

export interface DrawerFigures {
  from: string;
  to: string;
  grossMinutes: number;
  breakMinutes: number;
  netMinutes: number;
  dayLabel: string;
}

export function drawerFigures(shift: Shift): DrawerFigures {
  const gross = durationMinutes(shift);
  const breakMinutes = Math.max(0, shift.break_minutes ?? 0);
  const day = shift.date ?? (shift.start && shift.start.length >= 10 ? shift.start.slice(0, 10) : undefined);
  return {
    from: clock(shift.start, shift.start_time),
    to: clock(shift.end, shift.end_time),
    grossMinutes: gross,
    breakMinutes,
    netMinutes: netMinutes(gross, breakMinutes),
    dayLabel: day ? format(parseISO(day), "EEEE, d. MMMM yyyy", { locale: de }) : "—",
  };
}

export const hoursAndMinutes = (minutes: number) => ({
  hours: Math.floor(minutes / 60),
  mins: String(minutes % 60).padStart(2, "0"),
});
