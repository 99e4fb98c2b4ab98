import type { QueryClient } from "@tanstack/react-query";
import { prefetchShared, sharedReads } from "../../../core/data/sharedQueries";
import { weekAt } from "../../../core/format/week";
import { weekDays } from "./grid";

/**
 * What the plan's first screen reads (this week's shifts, the staff, the year's absences, the
 * venue's areas), started with the page's code instead of after it has loaded and rendered.
 */
export function prefetchShiftPlan(client: QueryClient): void {
  const days = weekDays(weekAt(0).weekStart, 7);
  prefetchShared(client, sharedReads.shiftsWeek(days[0]!, days[6]!));
  prefetchShared(client, sharedReads.staffList());
  prefetchShared(client, sharedReads.currentAbsences());
  prefetchShared(client, sharedReads.workAreas());
}
