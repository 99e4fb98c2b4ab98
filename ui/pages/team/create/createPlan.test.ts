import { describe, expect, it } from "vitest";
import { ApiError } from "../../../core/api/ApiError";
import {
  areaChoices,
  assignmentKey,
  creationSignature,
  daysOfRange,
  dialogHours,
  freshProgress,
  isAssignmentRefusal,
  isLongShift,
  nextBreak,
  pendingSteps,
  rankStaff,
  refusalList,
  type CreationInput,
} from "./createPlan";

const input: CreationInput = {
  area: "Theke",
  start: "17:00",
  end: "22:00",
  days: daysOfRange("2026-12-14", "2026-12-20"),
  required: 1,
  breakMinutes: 30,
  notes: "",
};

describe("creation plan", () => {
  it("creates every day of the range, then assigns every member per shift", () => {
    const steps = pendingSteps(input, ["lena", "felix"], freshProgress("s", "series-1"));
    expect(steps.filter((s) => s.kind === "create")).toHaveLength(7);
    expect(steps.filter((s) => s.kind === "assign")).toHaveLength(14);
    expect(steps.slice(7, 9)).toEqual([
      { kind: "assign", day: "2026-12-14", staffId: "lena" },
      { kind: "assign", day: "2026-12-14", staffId: "felix" },
    ]);
    const first = steps[0];
    expect(first?.kind === "create" && first.body).toEqual({
      shift_type: "Theke",
      start_time: "17:00",
      end_time: "22:00",
      shift_date: "2026-12-14",
      required_count: 1,
      break_minutes: 30,
      request_key: "series-1:2026-12-14",
    });
  });

  it("a retry after a partial failure creates only the missing days and assignments", () => {
    const progress = {
      ...freshProgress("s", "series-1"),
      created: { "2026-12-14": "a", "2026-12-15": "b" },
      assigned: [assignmentKey("a", "lena")],
    };
    const three = { ...input, days: ["2026-12-14", "2026-12-15", "2026-12-16"] };
    const steps = pendingSteps(three, ["lena"], progress);
    expect(steps).toEqual([
      expect.objectContaining({ kind: "create", day: "2026-12-16" }),
      { kind: "assign", day: "2026-12-15", staffId: "lena" },
      { kind: "assign", day: "2026-12-16", staffId: "lena" },
    ]);
  });

  it("a last day before the first creates the first day only", () => {
    expect(daysOfRange("2026-12-14", "2026-12-10")).toEqual(["2026-12-14"]);
    expect(daysOfRange("2026-12-31", "2027-01-01")).toEqual(["2026-12-31", "2027-01-01"]);
  });

  it("creates only the chosen days of a range", () => {
    const steps = pendingSteps({ ...input, days: ["2026-12-14", "2026-12-16"] }, ["lena"], freshProgress("s", "k"));
    expect(steps.map((s) => `${s.kind} ${s.day}`)).toEqual([
      "create 2026-12-14",
      "create 2026-12-16",
      "assign 2026-12-14",
      "assign 2026-12-16",
    ]);
  });

  it("a change to what would be created is a new attempt; the staff choice is not", () => {
    expect(creationSignature(input)).toBe(creationSignature({ ...input, notes: "  " }));
    expect(creationSignature(input)).not.toBe(creationSignature({ ...input, end: "23:00" }));
    expect(creationSignature(input)).not.toBe(creationSignature({ ...input, days: input.days.slice(1) }));
  });
});

describe("dialog hours", () => {
  it.each([
    ["17:00", "22:00", 5, false],
    ["22:00", "02:00", 4, false], // night shifts show their hours
    ["08:00", "18:00", 10, false], // exactly ten hours warns not
    ["08:00", "18:06", 10.1, true],
    ["18:00", "18:00", 24, true],
  ])("%s–%s: %f h, warning %s", (start, end, hours, long) => {
    expect(dialogHours(start, end)).toBeCloseTo(hours);
    expect(isLongShift(start, end)).toBe(long);
  });

  it("the break cycles 0 → 30 → 45 → 0", () => {
    expect([nextBreak(0), nextBreak(30), nextBreak(45)]).toEqual([30, 45, 0]);
  });
});

describe("staff picker", () => {
  const staff = [
    { id: "1", display_name: "Sophie Wagner", arbeitsbereich: "Service" },
    { id: "2", display_name: "Felix Richter", arbeitsbereich: "Theke" },
    { id: "3", display_name: "Tim Koch", arbeitsbereich: "Theke", is_active: false },
    { id: "4", first_name: "Leon", last_name: "Fischer", arbeitsbereich: "Theke" },
    { id: "5", display_name: "Paul Zimmermann", arbeitsbereich: "Theke" },
  ];

  it("puts the area's members first, recommends two, leaves inactive members out", () => {
    const ranked = rankStaff(staff, "Theke", "");
    expect(ranked.map((r) => [r.name, r.recommended])).toEqual([
      ["Felix Richter", true],
      ["Leon Fischer", true],
      ["Paul Zimmermann", false],
      ["Sophie Wagner", false],
    ]);
  });

  it("searches names ignoring case, area members still first", () => {
    expect(rankStaff(staff, "Service", "ER").map((r) => r.name)).toEqual([
      "Sophie Wagner",
      "Felix Richter",
      "Leon Fischer",
      "Paul Zimmermann",
    ]);
    expect(rankStaff(staff, "Theke", "fi").map((r) => r.name)).toEqual(["Leon Fischer"]);
  });
});

describe("areas on offer", () => {
  const staff = [
    { id: "1", arbeitsbereich: "Service" },
    { id: "2", arbeitsbereich: "Theke" },
    { id: "3", arbeitsbereich: null },
    { id: "4", arbeitsbereich: "Service" },
  ];
  const shifts = [
    { id: "s", arbeitsbereich: "Küche" },
    { id: "t", shift_type: "Garderobe" },
  ];
  const venue = [
    { id: "a", label: "Theke" },
    { id: "b", label: "Service" },
    { id: "c", label: "Backoffice" },
  ];

  it.each([
    ["the venue's list in its order", venue, "", ["Theke", "Service", "Backoffice"]],
    ["a duplicated shift's old area stays on offer", venue, "Kasse", ["Theke", "Service", "Backoffice", "Kasse"]],
    [
      "without the venue's list, the areas staff and shifts name",
      undefined,
      "",
      ["Service", "Theke", "Küche", "Garderobe"],
    ],
    ["an empty venue list counts as none", [], "", ["Service", "Theke", "Küche", "Garderobe"]],
  ])("%s", (_, venueAreas, current, expected) => {
    expect(areaChoices(venueAreas, staff, shifts, current)).toEqual(expected);
  });
});

describe("refused assignments", () => {
  const absent = new ApiError(409, "Marie Schulz kann nicht zugewiesen werden: Abwesend (21.12.–27.12.).");
  const unknown = new ApiError(422, "Unbekannter Mitarbeiter.");
  const names: Record<string, string> = { marie: "Marie Schulz", tim: "Tim Koch" };

  it("are the service's answers about one person; no right or no connection ends the run", () => {
    expect([absent, unknown].every(isAssignmentRefusal)).toBe(true);
    expect(isAssignmentRefusal(new ApiError(403, "Keine Berechtigung"))).toBe(false);
    expect(isAssignmentRefusal(new ApiError(503, "Fehler 503"))).toBe(false);
    expect(isAssignmentRefusal(new TypeError("Failed to fetch"))).toBe(false);
  });

  it("name the person once with the reason, and the day when there were several", () => {
    const refusals = [
      { day: "2026-12-21", staffId: "marie", error: absent },
      { day: "2026-12-22", staffId: "tim", error: unknown },
    ];
    expect(refusalList(refusals, (id) => names[id]!, undefined)).toBe(
      "Marie Schulz kann nicht zugewiesen werden: Abwesend (21.12.–27.12.); Tim Koch – Unbekannter Mitarbeiter",
    );
    expect(
      refusalList(
        refusals.slice(1),
        (id) => names[id]!,
        (day) => `[${day}]`,
      ),
    ).toBe("[2026-12-22]: Tim Koch – Unbekannter Mitarbeiter");
  });
});
