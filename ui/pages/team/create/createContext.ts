// What the place that opens the creation dialog already knows: the days and people of a clicked
// cell or a selected range, or everything of a shift being duplicated.

export interface CreateContext {
  days: string[];
  staffIds: string[];
  area?: string;
  start_time?: string;
  end_time?: string;
  break_minutes?: number;
}

/** An opening that knows nothing: today, nobody ticked, the dialog's own defaults. */
export const emptyContext: CreateContext = { days: [], staffIds: [] };
