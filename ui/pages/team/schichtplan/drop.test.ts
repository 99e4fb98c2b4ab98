import { describe, expect, it } from "vitest";
import type { Absence, Shift } from "../api";
import { dropOutcome, type DragSource, type DropOutcome } from "./drop";
import { bucketByDay } from "./grid";

const lena = { id: "lena", display_name: "Lena Hoffmann" };
const felix = { id: "felix", display_name: "Felix Richter" };
const names: Record<string, string> = { lena: "Lena Hoffmann", felix: "Felix Richter", mia: "Mia Wolf" };

const shift = (id: string, date: string, people: (typeof lena)[], extra: Partial<Shift> = {}): Shift => ({
  id,
  date,
  start_time: "17:00",
  end_time: "23:00",
  assigned_staff: people,
  filled_count: people.length,
  required_count: 1,
  ...extra,
});

// Friday: Lena at the bar, Felix in the kitchen, an open wardrobe shift. Saturday: Mia away,
// a service shift for Lena and Felix together.
const bar = shift("bar", "2026-12-18", [lena]);
const kitchen = shift("kitchen", "2026-12-18", [felix]);
const wardrobe = shift("wardrobe", "2026-12-18", []);
const pair = shift("pair", "2026-12-19", [lena, felix], { required_count: 2 });
const absences: Absence[] = [{ id: "a", staff_id: "mia", start_date: "2026-12-19", end_date: "2026-12-20" }];
const ctx = { buckets: bucketByDay([bar, kitchen, wardrobe, pair]), absences, nameOf: (id: string) => names[id]! };

const row = (staffId: string): DragSource => ({ kind: "staff-row", staffId });
const open: DragSource = { kind: "open-row" };
const at = (staffId: string, day: string) => ({ staffId, day });
const refused = (key: string, name?: string): DropOutcome =>
  ({ kind: "refused", refusal: name ? { key, params: { name } } : { key } }) as DropOutcome;

describe("dropping a shift chip", () => {
  it.each<[string, Shift, DragSource, { staffId: string; day: string }, DropOutcome]>([
    [
      "an open shift onto a free person assigns it",
      wardrobe,
      open,
      at("mia", "2026-12-18"),
      { kind: "assign", staffId: "mia" },
    ],
    [
      "an open shift onto somebody working that day",
      wardrobe,
      open,
      at("lena", "2026-12-18"),
      refused("schichtplan.conflictNamed", "Lena Hoffmann"),
    ],
    [
      "an open shift onto another day",
      wardrobe,
      open,
      at("mia", "2026-12-17"),
      refused("schichtplan.openShiftOtherDay"),
    ],
    ["a chip onto its own cell", bar, row("lena"), at("lena", "2026-12-18"), { kind: "nothing" }],
    [
      "a chip onto a free person the same day hands it over",
      bar,
      row("lena"),
      at("mia", "2026-12-18"),
      { kind: "reassign", from: "lena", to: "mia" },
    ],
    [
      "a chip onto a person busy that day",
      bar,
      row("lena"),
      at("felix", "2026-12-18"),
      refused("schichtplan.conflictNamed", "Felix Richter"),
    ],
    [
      "a chip onto a person who is away",
      pair,
      row("lena"),
      at("mia", "2026-12-19"),
      refused("schichtplan.absentNamed", "Mia Wolf"),
    ],
    [
      "a shared chip onto the other person already on it",
      pair,
      row("lena"),
      at("felix", "2026-12-19"),
      { kind: "nothing" },
    ],
    [
      "a chip along its row to a free day moves it",
      bar,
      row("lena"),
      at("lena", "2026-12-21"),
      { kind: "move", day: "2026-12-21" },
    ],
    [
      "a move to a day where the person works",
      bar,
      row("lena"),
      at("lena", "2026-12-19"),
      refused("schichtplan.conflictNamed", "Lena Hoffmann"),
    ],
    // Both people go with the shift, so Felix's Friday kitchen shift stops it, seen from Lena's row.
    [
      "a shared shift to a day one of its people is busy",
      pair,
      row("lena"),
      at("lena", "2026-12-18"),
      refused("schichtplan.conflictNamed", "Lena Hoffmann"),
    ],
    [
      "another person and another day at once",
      bar,
      row("lena"),
      at("mia", "2026-12-21"),
      refused("schichtplan.moveOrReassign"),
    ],
  ])("%s", (_name, dragged, source, target, outcome) => {
    expect(dropOutcome(dragged, source, target, ctx)).toEqual(outcome);
  });

  it("an absence for everybody stops every move onto its days", () => {
    const everyone = { ...ctx, absences: [{ id: "closed", start_date: "2026-12-24", end_date: "2026-12-26" }] };
    expect(dropOutcome(bar, row("lena"), at("lena", "2026-12-25"), everyone)).toEqual(
      refused("schichtplan.absentNamed", "Lena Hoffmann"),
    );
  });
});
