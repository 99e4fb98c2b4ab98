import { useCallback, useRef, useState } from "react";
import { useCreateShiftSeries } from "../queries";
import {
  creationSignature,
  freshProgress,
  pendingSteps,
  type AssignmentRefusal,
  type CreationInput,
  type CreationProgress,
} from "./createPlan";

function randomSeries(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(12));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

/** How a run ended: all done, shifts made with some people turned down, or stopped by a failure. */
export type CreationOutcome =
  | { kind: "saved" }
  | { kind: "refused"; created: number; shiftIds: string[]; refusals: AssignmentRefusal[] }
  | { kind: "failed"; created: number; shiftIds: string[]; error: unknown };

/**
 * Creates one shift per day, then the assignments, strictly one request at a time. What the runs
 * of one opening achieved is kept while the inputs stay the same, so a retry after a failure or a
 * refusal sends only the missing steps and never makes a shift twice. `restart` forgets it: a new
 * opening is a new creation, even with the same inputs.
 */
export function useCreateShifts() {
  const progress = useRef<CreationProgress | null>(null);
  const series = useCreateShiftSeries();
  const { mutateAsync, reset } = series;
  const [outcome, setOutcome] = useState<CreationOutcome | null>(null);

  const run = useCallback(
    async (input: CreationInput, staffIds: readonly string[]): Promise<CreationOutcome> => {
      const signature = creationSignature(input);
      if (progress.current?.signature !== signature) progress.current = freshProgress(signature, randomSeries());
      const done = progress.current;
      const made = () => {
        const shiftIds = Object.values(done.created);
        return { created: shiftIds.length, shiftIds };
      };
      let result: CreationOutcome;
      try {
        const refusals = await mutateAsync({ steps: pendingSteps(input, staffIds, done), progress: done });
        result = refusals.length === 0 ? { kind: "saved" } : { kind: "refused", ...made(), refusals };
      } catch (error) {
        result = { kind: "failed", ...made(), error };
      }
      setOutcome(result.kind === "saved" ? null : result);
      return result;
    },
    [mutateAsync],
  );

  const restart = useCallback(() => {
    progress.current = null;
    setOutcome(null);
    reset();
  }, [reset]);

  return { run, restart, working: series.isPending, outcome };
}
