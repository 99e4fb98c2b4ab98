import { describe, expect, it } from "vitest";
import type { Shift } from "../api";
import { areaColour, areaPalette, foreignAreaColour, matchesFilter, planAreas } from "./areas";

const venue = ["Theke", "Service", "Küche", "Garderobe", "Backoffice"].map((label, i) => ({ id: `a${i}`, label }));
const shift = (id: string, fields: Partial<Shift>): Shift => ({ id, ...fields });
const shifts = [
  shift("1", { arbeitsbereich: "Theke" }),
  shift("2", { arbeitsbereich: "Kasse" }),
  shift("3", { shift_type: "küche" }),
  shift("4", {}),
];

describe("the plan's work areas", () => {
  it("follow the venue's order; an area only shifts carry is kept, grey, after them", () => {
    const areas = planAreas(venue, shifts);
    expect(areas.map((a) => [a.label, a.colour, a.listed])).toEqual([
      ["Theke", areaPalette[0], true],
      ["Service", areaPalette[1], true],
      ["Küche", areaPalette[2], true],
      ["Garderobe", areaPalette[3], true],
      ["Backoffice", areaPalette[4], true],
      ["Kasse", foreignAreaColour, false],
    ]);
    // Colour by the area, whatever its case on the shift.
    expect(areaColour("KÜCHE", areas)).toBe(areaPalette[2]);
  });

  it("without the venue's list, the shifts' own areas take the palette in turn", () => {
    const areas = planAreas(undefined, shifts);
    expect(areas.map((a) => [a.label, a.colour])).toEqual([
      ["Kasse", areaPalette[0]],
      ["küche", areaPalette[1]],
      ["Theke", areaPalette[2]],
    ]);
  });

  it.each([
    ["", "Theke", true],
    ["Theke", "Theke", true],
    ["theke", "Theke", true],
    ["Theke", "Service", false],
    ["Theke", undefined, false],
  ])("filter '%s' and a shift of %s: %s", (filter, area, expected) => {
    expect(matchesFilter(shift("x", { arbeitsbereich: area }), filter)).toBe(expected);
  });
});
