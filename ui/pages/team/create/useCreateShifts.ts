import { useCallback, useRef } from "react";
import { useCreateShiftSeries } from "../queries";
import {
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
  const progress = useRef<CreationProgress | null>(null);
  const series = useCreateShiftSeries();
  const { mutateAsync } = series;

  const run = useCallback(
    async (input: CreationInput, staffIds: readonly string[]): Promise<boolean> => {
      const signature = creationSignature(input);
      if (progress.current?.signature !== signature) progress.current = freshProgress(signature, randomSeries());
      const done = progress.current;
      try {
        await mutateAsync({ steps: pendingSteps(input, staffIds, done), progress: done });
        progress.current = null;
        return true;
      } catch {
        // The failure is the series' error, shown by the dialog.
        return false;
      }
    },
    [mutateAsync],
  );

  return { run, working: series.isPending, error: series.error, clearError: series.reset };
}
