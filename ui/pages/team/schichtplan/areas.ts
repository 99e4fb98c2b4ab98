// The plan's work areas: the venue's list in its order, each with a colour by its place, so that
// dialog, filter, chips and legend speak of the same areas. No React, no requests.
import type { Shift, WorkArea } from "../../../core/data/records";

/** Mid-tone colours that keep white text readable and stand out on light and dark surfaces alike. */
export const areaPalette = ["#E8736C", "#1D9E75", "#EF9F27", "#8B5CF6", "#2563EB", "#0891B2", "#DB2777", "#65A30D"];
/** An area the venue does not list: still shown, never dropped, but visibly outside the list. */
export const foreignAreaColour = "#8A8AA0";

export interface PlanArea {
  label: string;
  colour: string;
  /** Listed by the venue (or, while the venue gives no list, found on its shifts). */
  listed: boolean;
}

/** The filter's "all areas"; no area is named with the empty text. */
export const ALL_AREAS = "";
export type AreaFilter = string;

export function areaOf(shift: Shift): string {
  return shift.arbeitsbereich || shift.shift_type || "";
}

const sameArea = (a: string, b: string) => a.toLocaleLowerCase("de") === b.toLocaleLowerCase("de");

/**
 * The areas the plan shows: the venue's in its order, then any other area its shifts carry (grey).
 * Without the venue's list (not loaded, or a service that has none) the shifts' areas, sorted,
 * take the palette in turn.
 */
export function planAreas(venueAreas: readonly WorkArea[] | undefined, shifts: readonly Shift[]): PlanArea[] {
  const areas: PlanArea[] = [];
  const known = (label: string) => areas.some((a) => sameArea(a.label, label));
  for (const area of venueAreas ?? []) {
    if (area.label && !known(area.label)) {
      areas.push({ label: area.label, colour: areaPalette[areas.length % areaPalette.length]!, listed: true });
    }
  }
  const listed = venueAreas !== undefined;
  const found = [...new Set(shifts.map(areaOf).filter(Boolean))].sort((a, b) => a.localeCompare(b, "de"));
  for (const label of found) {
    if (known(label)) continue;
    const colour = listed ? foreignAreaColour : areaPalette[areas.length % areaPalette.length]!;
    areas.push({ label, colour, listed: !listed });
  }
  return areas;
}

export function areaColour(area: string, areas: readonly PlanArea[]): string {
  return areas.find((a) => sameArea(a.label, area))?.colour ?? foreignAreaColour;
}

export function matchesFilter(shift: Shift, filter: AreaFilter): boolean {
  return filter === ALL_AREAS || sameArea(areaOf(shift), filter);
}
