import type { MessageKey } from "../../../core/i18n/keys";
import type { TableStatus } from "./liveStatus";

/** Each live status's label and dot colour. */
export const statusLook: Record<TableStatus, { label: MessageKey; colour: string }> = {
  free: { label: "tischplan.statusFrei", colour: "#22c55e" },
  occupied: { label: "tischplan.statusBesetzt", colour: "#E8736C" },
  reserved: { label: "tischplan.statusReserviert", colour: "#9ca3af" },
};
