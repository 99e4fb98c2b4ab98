// The availability grid's own read and its writes. A change of availability or absence shows in
// the shift plan's dots and candidate lists too, so those reads reload with the grid.
import { useQuery } from "@tanstack/react-query";
import { sharedRetry } from "../../core/api/retry";
import { useApiMutation } from "../../core/data/useApiMutation";
import {
  createAbsence,
  createVacationDay,
  fetchAvailabilities,
  updateAvailability,
  type NewAbsence,
} from "./availabilityApi";
import { runBulk, type BulkCell, type BulkState } from "./verfuegbarkeiten/bulkChange";

export const availabilityKeys = {
  all: ["availabilities"] as const,
  range: (from: string, to: string) => ["availabilities", from, to] as const,
};

const afterAvailabilityChange = [availabilityKeys.all, ["absences"], ["shifts", "available-staff"]] as const;

export const useAvailabilities = (from: string, to: string) =>
  useQuery({
    queryKey: availabilityKeys.range(from, to),
    queryFn: () => fetchAvailabilities(from, to),
    ...sharedRetry,
  });

export interface BulkRequest {
  cells: readonly BulkCell[];
  state: BulkState;
  /** Told at once of each cell that failed, so the grid can take its change back. */
  onFailure: (cell: BulkCell) => void;
}

/** Sets many cells; the outcome lists each failure, and the lists reload whatever happened. */
export const useBulkAvailability = () =>
  useApiMutation({
    mutationFn: ({ cells, state, onFailure }: BulkRequest) =>
      runBulk(
        cells,
        state,
        {
          availability: (staffId, date, type) => updateAvailability({ staff_id: staffId, date, type }),
          vacation: createVacationDay,
        },
        onFailure,
      ),
    invalidates: afterAvailabilityChange,
  });

export const useCreateAbsence = () =>
  useApiMutation({ mutationFn: (absence: NewAbsence) => createAbsence(absence), invalidates: afterAvailabilityChange });
