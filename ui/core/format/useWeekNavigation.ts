import { useMemo, useState } from "react";
import { offsetOf, weekAt, type WeekView } from "./week";

export interface WeekNavigation extends WeekView {
  next: () => void;
  previous: () => void;
  today: () => void;
  goTo: (date: Date) => void;
}

export function useWeekNavigation(): WeekNavigation {
  const [offset, setOffset] = useState(0);
  return useMemo(
    () => ({
      ...weekAt(offset),
      next: () => setOffset((o) => o + 1),
      previous: () => setOffset((o) => o - 1),
      today: () => setOffset(0),
      goTo: (date: Date) => setOffset(offsetOf(date)),
    }),
    [offset],
  );
}
