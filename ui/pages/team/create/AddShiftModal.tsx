import { useState } from "react";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { todayIn } from "../../../core/format/zonedTime";
import { emptyContext, type CreateContext } from "./createContext";
import { formForOpening, initialForm, type CreateForm } from "./createForm";
import { ShiftCreationDialog } from "./ShiftCreationDialog";

interface Props {
  open: boolean;
  /** What the opening place knows: days, people, and a duplicated shift's area and times. */
  context?: CreateContext;
  onClose: () => void;
  /** After everything was saved: the opening place can let go of its selection. */
  onSaved?: () => void;
}

/**
 * Creates one shift per day and can assign people to each. Stays mounted while its screen is
 * open, so that times, staff need and break keep their last values between openings; each
 * opening takes its days and people from the context.
 */
export function AddShiftModal({ open, context = emptyContext, onClose, onSaved }: Props) {
  const today = todayIn(useVenueZone());
  const [form, setForm] = useState<CreateForm>(() => initialForm(today));
  const [shown, setShown] = useState(false);
  // The opening itself fills the form, so the first painted frame already shows the context.
  if (open !== shown) {
    setShown(open);
    if (open) setForm((previous) => formForOpening(previous, context, today));
  }
  if (!open || !shown) return null;
  return (
    <ShiftCreationDialog
      form={form}
      onChange={setForm}
      today={today}
      onClose={onClose}
      onSaved={() => {
        onSaved?.();
        onClose();
      }}
    />
  );
}
