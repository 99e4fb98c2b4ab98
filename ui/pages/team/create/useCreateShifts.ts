import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useRef, useState } from "react";
import { assignShift, createShift } from "../api";
import { teamKeys } from "../queries";
import {
  assignmentKey,
  creationSignature,
  freshProgress,
  pendingSteps,
  type CreationInput,
  type CreationProgress,
} from "./createPlan";

function randomSeries(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(12));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

/**
 * Creates one shift per day, then the assignments, strictly one request at a time. What an
 * attempt achieved is kept while the inputs stay the same, so a retry after a failure part-way
 * sends only the missing steps.
 */
export function useCreateShifts() {
  const queryClient = useQueryClient();
  const progress = useRef<CreationProgress | null>(null);
  const [working, setWorking] = useState(false);
  const [error, setError] = useState<unknown>(null);

  const run = useCallback(
    async (input: CreationInput, staffIds: readonly string[]): Promise<boolean> => {
      const signature = creationSignature(input);
      if (progress.current?.signature !== signature) progress.current = freshProgress(signature, randomSeries());
      const done = progress.current;
      setWorking(true);
      setError(null);
      try {
        for (const step of pendingSteps(input, staffIds, done)) {
          if (step.kind === "create") {
            done.created[step.day] = (await createShift(step.body)).id;
          } else {
            const shiftId = done.created[step.day]!;
            await assignShift(shiftId, step.staffId);
            done.assigned.push(assignmentKey(shiftId, step.staffId));
          }
        }
        progress.current = null;
        return true;
      } catch (failure) {
        setError(failure);
        return false;
      } finally {
        setWorking(false);
        // Shifts made before a failure stay, so the plan reloads either way.
        void queryClient.invalidateQueries({ queryKey: teamKeys.shifts });
        void queryClient.invalidateQueries({ queryKey: teamKeys.workingTimeAll });
      }
    },
    [queryClient],
  );

  return { run, working, error, clearError: () => setError(null) };
}
