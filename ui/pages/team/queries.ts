// The team subsystem's query keys and hooks. Keys live here (and in core's shared keys for the
// reads several subsystems share); every change, single or in bulk, goes through a hook below
// that declares once which lists it makes stale.
import { useQuery } from "@tanstack/react-query";
import { sharedKeys } from "../../core/data/keys";
import { useApiMutation } from "../../core/data/useApiMutation";
import {
  assignShift,
  correctEntry,
  createShift,
  decideCoverageRequest,
  deleteShift,
  fetchClockHistory,
  fetchPendingCorrections,
  fetchPendingReview,
  fetchWorkingTime,
  moveShift,
  publishShift,
  reviewCorrection,
  reviewEntry,
  unassignShift,
  updateShift,
  type ClockCorrection,
  type HistoryFilter,
  type ShiftEdit,
  type Verdict,
} from "./api";
import {
  assignmentKey,
  isAssignmentRefusal,
  type AssignmentRefusal,
  type CreationProgress,
  type CreationStep,
} from "./create/createPlan";
import { reassign } from "./schichtplan/reassign";

export const teamKeys = {
  shifts: ["shifts"] as const,
  coverage: sharedKeys.coverageRequests,
  workingTimeAll: ["arbeitszeiten"] as const,
  workingTime: (from: string, to: string) => ["arbeitszeiten", from, to] as const,
  timeclock: ["timeclock"] as const,
  pendingReview: ["timeclock", "pending-review"] as const,
  pendingCorrections: ["timeclock", "corrections", "pending"] as const,
  history: (filter: HistoryFilter) =>
    ["timeclock", "history", filter.staffId ?? "", filter.from ?? "", filter.to ?? ""] as const,
};

// The working-hours lists are not retried: a failure shows at once with the service's words.
// Staff clock in and out all the time, so an open list reads itself again every 30 seconds.
const hoursList = { retry: false, staleTime: 30_000, refetchInterval: 30_000 } as const;
export const useWorkingTime = (from: string, to: string) =>
  useQuery({ queryKey: teamKeys.workingTime(from, to), queryFn: () => fetchWorkingTime(from, to), ...hoursList });
export const usePendingReview = () =>
  useQuery({ queryKey: teamKeys.pendingReview, queryFn: fetchPendingReview, ...hoursList });
export const usePendingCorrections = () =>
  useQuery({ queryKey: teamKeys.pendingCorrections, queryFn: fetchPendingCorrections, ...hoursList });
export const useClockHistory = (filter: HistoryFilter) =>
  useQuery({ queryKey: teamKeys.history(filter), queryFn: () => fetchClockHistory(filter), ...hoursList });

// A shift's times, people and state are what the working hours list, so both reload together.
const afterShiftChange = [teamKeys.shifts, teamKeys.workingTimeAll];

export const useUpdateShift = () =>
  useApiMutation({
    mutationFn: ({ id, edit }: { id: string; edit: ShiftEdit }) => updateShift(id, edit),
    invalidates: afterShiftChange,
  });
export const useAssignShift = () =>
  useApiMutation({
    mutationFn: ({ id, staffId }: { id: string; staffId: string }) => assignShift(id, staffId),
    invalidates: afterShiftChange,
  });
export const useDeleteShift = () => useApiMutation({ mutationFn: deleteShift, invalidates: afterShiftChange });
export const usePublishShift = () => useApiMutation({ mutationFn: publishShift, invalidates: afterShiftChange });

/** Publishes each shift on its own; the answer tells each outcome, and the successes stand whatever the others do. */
export const usePublishShifts = () =>
  useApiMutation({
    mutationFn: (ids: readonly string[]) => Promise.allSettled(ids.map((id) => publishShift(id))),
    invalidates: afterShiftChange,
  });

/** One person onto several shifts at once (a dragged selection); the answer tells each outcome. */
export const useAssignShifts = () =>
  useApiMutation({
    mutationFn: ({ shiftIds, staffId }: { shiftIds: readonly string[]; staffId: string }) =>
      Promise.allSettled(shiftIds.map((id) => assignShift(id, staffId))),
    invalidates: afterShiftChange,
  });

export const useMoveShift = () =>
  useApiMutation({
    mutationFn: ({ id, version, day }: { id: string; version: number; day: string }) => moveShift(id, version, day),
    invalidates: afterShiftChange,
  });
/** From one person to another; a refused handover puts the first person back, and the plan reloads either way. */
export const useReassignShift = () =>
  useApiMutation({
    mutationFn: ({ id, from, to }: { id: string; from: string; to: string }) =>
      reassign({ unassign: unassignShift, assign: assignShift }, id, from, to),
    invalidates: afterShiftChange,
    invalidatesAfterFailure: true,
  });

/**
 * Runs the steps strictly one request at a time, noting each success in `progress` as it comes.
 * An assignment the service turns down for that person is collected and the rest go on; any
 * other failure ends the run.
 */
async function runCreationSteps({
  steps,
  progress,
}: {
  steps: readonly CreationStep[];
  progress: CreationProgress;
}): Promise<AssignmentRefusal[]> {
  const refusals: AssignmentRefusal[] = [];
  for (const step of steps) {
    if (step.kind === "create") {
      progress.created[step.day] = (await createShift(step.body)).id;
    } else {
      const shiftId = progress.created[step.day]!;
      try {
        await assignShift(shiftId, step.staffId);
        progress.assigned.push(assignmentKey(shiftId, step.staffId));
      } catch (error) {
        if (!isAssignmentRefusal(error)) throw error;
        refusals.push({ day: step.day, staffId: step.staffId, error });
      }
    }
  }
  return refusals;
}

/** A series of new shifts and their assignments. Shifts made before a failure stay, so the lists reload either way. */
export const useCreateShiftSeries = () =>
  useApiMutation({ mutationFn: runCreationSteps, invalidates: afterShiftChange, invalidatesAfterFailure: true });

export const useDecideCoverage = () =>
  useApiMutation({
    mutationFn: ({ id, action, notes }: { id: string; action: "approve" | "deny"; notes: string }) =>
      decideCoverageRequest(id, action, notes),
    // An approved wish moves a shift to another person.
    invalidates: [teamKeys.coverage, ...afterShiftChange],
  });

// A decision on clock time changes the waiting lists and the week's working time.
const afterClockChange = [teamKeys.timeclock, teamKeys.workingTimeAll];

export const useReviewEntry = () =>
  useApiMutation({
    mutationFn: ({ id, status, reason }: { id: string; status: Verdict; reason?: string }) =>
      reviewEntry(id, status, reason),
    invalidates: afterClockChange,
  });
export const useReviewCorrection = () =>
  useApiMutation({
    mutationFn: ({ id, status, reason }: { id: string; status: Verdict; reason?: string }) =>
      reviewCorrection(id, status, reason),
    invalidates: afterClockChange,
  });
export const useCorrectEntry = () =>
  useApiMutation({
    mutationFn: ({ id, correction }: { id: string; correction: ClockCorrection }) => correctEntry(id, correction),
    invalidates: afterClockChange,
  });

/** Takes one person off a shift; the service says why when it cannot. */
export const useUnassignShift = () =>
  useApiMutation({
    mutationFn: ({ id, staffId }: { id: string; staffId: string }) => unassignShift(id, staffId),
    invalidates: afterShiftChange,
  });
