import { Check, Loader2, X } from "lucide-react";
import { buttonSecondary } from "./controlStyles";

interface Props {
  busy: boolean;
  approveLabel: string;
  rejectLabel: string;
  onApprove: () => void;
  onReject: () => void;
}

/** The approve and reject icons of a review row; the approve icon spins while the row is busy. */
export function DecisionButtons({ busy, approveLabel, rejectLabel, onApprove, onReject }: Props) {
  return (
    <span className="flex gap-1">
      <button
        type="button"
        className={buttonSecondary}
        disabled={busy}
        onClick={onApprove}
        aria-label={approveLabel}
        title={approveLabel}
      >
        {busy ? <Loader2 size={14} className="animate-spin" /> : <Check size={14} className="text-green-700" />}
      </button>
      <button
        type="button"
        className={buttonSecondary}
        disabled={busy}
        onClick={onReject}
        aria-label={rejectLabel}
        title={rejectLabel}
      >
        <X size={14} className="text-red-600" />
      </button>
    </span>
  );
}
