import type { MessageKey } from "../../../core/i18n/keys";
import type { ShownState } from "./grid";

/** Tile, mark and labels of each state: the check box's label and the legend's. */
export const cellLooks: Record<ShownState, { tile: string; mark: string; label: MessageKey; legend: MessageKey }> = {
  vacation: {
    tile: "bg-blue-500 text-white",
    mark: "U",
    label: "verfuegbarkeiten.cellType.vacation",
    legend: "verfuegbarkeiten.cellType.vacation",
  },
  sick: {
    tile: "bg-red-500 text-white",
    mark: "K",
    label: "verfuegbarkeiten.cellType.sick",
    legend: "verfuegbarkeiten.legend.sick",
  },
  shift: {
    tile: "bg-[var(--coral)] text-white",
    mark: "S",
    label: "verfuegbarkeiten.cellType.shift",
    legend: "verfuegbarkeiten.legend.workShift",
  },
  partial: {
    tile: "bg-amber-400 text-amber-950",
    mark: "~",
    label: "verfuegbarkeiten.cellType.partial",
    legend: "verfuegbarkeiten.legend.partialAvailable",
  },
  unavailable: {
    tile: "bg-gray-400 text-white",
    mark: "–",
    label: "verfuegbarkeiten.cellType.unavailable",
    legend: "verfuegbarkeiten.cellType.unavailable",
  },
  available: {
    tile: "",
    mark: "",
    label: "verfuegbarkeiten.cellType.available",
    legend: "verfuegbarkeiten.cellType.available",
  },
};

/** The legend's order. */
export const legendOrder: readonly ShownState[] = ["vacation", "sick", "unavailable", "available", "partial", "shift"];
