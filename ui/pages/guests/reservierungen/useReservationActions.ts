import { useEffect, useState } from "react";
import type { Reservation } from "../records";
import { useCancelReservation, useConfirmReservation, useRejectReservation } from "../queries";

export type ReservationAction = "confirm" | "reject" | "cancel";

const statusAfter: Record<ReservationAction, string> = {
  confirm: "confirmed",
  reject: "rejected",
  cancel: "cancelled",
};

export interface ReservationActions {
  confirm: (id: string) => void;
  reject: (id: string, reason: string) => void;
  cancel: (id: string) => void;
  /** The action under way for a reservation, if any. */
  running: (id: string) => ReservationAction | undefined;
  /** The status to show: a change that succeeded shows at once, before the list has reloaded. */
  statusOf: (reservation: Reservation) => string;
  /** The last action that failed for this reservation. */
  failure: (id: string) => ReservationAction | undefined;
  /** The success the detail panel announces, for 2.5 seconds. */
  notice: ReservationAction | undefined;
}

/** Confirm, decline and cancel, shared by the rows and the detail panel. */
export function useReservationActions(): ReservationActions {
  const confirmation = useConfirmReservation();
  const rejection = useRejectReservation();
  const cancellation = useCancelReservation();
  const [changed, setChanged] = useState<ReadonlyMap<string, string>>(new Map());
  const [failures, setFailures] = useState<ReadonlyMap<string, ReservationAction>>(new Map());
  const [notice, setNotice] = useState<{ action: ReservationAction; at: number }>();

  useEffect(() => {
    if (!notice) return;
    const timer = setTimeout(() => setNotice(undefined), 2500);
    return () => clearTimeout(timer);
  }, [notice]);

  const settle = (id: string, action: ReservationAction) => ({
    onSuccess: () => {
      setChanged((map) => new Map(map).set(id, statusAfter[action]));
      setFailures((map) => {
        const next = new Map(map);
        next.delete(id);
        return next;
      });
      setNotice({ action, at: Date.now() });
    },
    onError: () => setFailures((map) => new Map(map).set(id, action)),
  });

  const runningFor = (id: string): ReservationAction | undefined => {
    if (confirmation.isPending && confirmation.variables === id) return "confirm";
    if (rejection.isPending && rejection.variables?.id === id) return "reject";
    if (cancellation.isPending && cancellation.variables === id) return "cancel";
    return undefined;
  };

  return {
    confirm: (id) => confirmation.mutate(id, settle(id, "confirm")),
    reject: (id, reason) => rejection.mutate({ id, reason }, settle(id, "reject")),
    cancel: (id) => cancellation.mutate(id, settle(id, "cancel")),
    running: runningFor,
    // Confirming or declining shows at once while the list still says pending; a cancellation
    // shows as the service reports it on the next reload.
    statusOf: (reservation) => {
      const status = changed.get(reservation.id);
      return reservation.status === "pending" && status && status !== "cancelled" ? status : reservation.status;
    },
    failure: (id) => failures.get(id),
    notice: notice?.action,
  };
}
