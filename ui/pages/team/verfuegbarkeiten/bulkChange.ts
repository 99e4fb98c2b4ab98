// A change of many cells at once: one request per cell, one after another, so the service sees
// them in order and a failure is known cell by cell. Failures are not retried.
import type { AvailabilityType } from "../availabilityApi";

export type BulkState = AvailabilityType | "vacation";

export interface BulkCell {
  key: string;
  staffId: string;
  day: string;
}

export interface BulkOutcome {
  done: BulkCell[];
  failed: { cell: BulkCell; error: unknown }[];
}

export interface BulkSenders {
  availability: (staffId: string, day: string, type: AvailabilityType) => Promise<unknown>;
  vacation: (staffId: string, day: string) => Promise<unknown>;
}

export async function runBulk(
  cells: readonly BulkCell[],
  state: BulkState,
  send: BulkSenders,
  onFailure: (cell: BulkCell) => void = () => {},
): Promise<BulkOutcome> {
  const outcome: BulkOutcome = { done: [], failed: [] };
  for (const cell of cells) {
    try {
      if (state === "vacation") await send.vacation(cell.staffId, cell.day);
      else await send.availability(cell.staffId, cell.day, state);
      outcome.done.push(cell);
    } catch (error) {
      outcome.failed.push({ cell, error });
      onFailure(cell);
    }
  }
  return outcome;
}
