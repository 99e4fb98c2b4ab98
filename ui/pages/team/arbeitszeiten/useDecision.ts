import { useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Verdict } from "../api";
import type { useReviewEntry } from "../queries";

type Review = ReturnType<typeof useReviewEntry>;

/**
 * Approving or rejecting one row of a review list: the row being rejected (its reason dialog),
 * the row whose decision is under way, and a failure that names the person. A failed rejection
 * keeps its dialog open with the typed reason; a failed approval is told above the list.
 */
export function useDecision<T extends { id: string; staff_name?: string | null }>(review: Review, failedText: string) {
  const { t } = useI18n();
  const [rejecting, setRejecting] = useState<T | null>(null);
  const [failure, setFailure] = useState("");
  const busyId = review.isPending ? review.variables?.id : undefined;

  const decide = (item: T, status: Verdict, reason = "") => {
    setFailure("");
    review.mutate(
      { id: item.id, status, reason },
      {
        onSuccess: () => setRejecting(null),
        onError: (error) => setFailure(`${item.staff_name ?? "—"}: ${errorToMessage(error, failedText, t) ?? ""}`),
      },
    );
  };
  const cancelRejecting = () => {
    setRejecting(null);
    setFailure("");
  };
  return { rejecting, setRejecting, cancelRejecting, failure, busyId, decide };
}
