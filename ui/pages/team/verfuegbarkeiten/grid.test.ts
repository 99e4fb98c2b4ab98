import { describe, expect, it } from "vitest";
import { normaliseAvailabilities } from "../availabilityApi";
import { runBulk } from "./bulkChange";
import { cellKey, computeStates, filterMembers, memberName, monthAt, monthDays, rectangle, weekGroups } from "./grid";

const days = monthDays("2026-03");

describe("month", () => {
  it("has every day and groups them by ISO week", () => {
    expect(days).toHaveLength(31);
    expect(monthDays("2028-02")).toHaveLength(29);
    // 1 March 2026 is a Sunday (week 9); the 30th and 31st open week 14.
    expect(weekGroups(days)).toEqual([
      { week: 9, span: 1 },
      { week: 10, span: 7 },
      { week: 11, span: 7 },
      { week: 12, span: 7 },
      { week: 13, span: 7 },
      { week: 14, span: 2 },
    ]);
  });

  it.each([
    ["2026-03-15", 0, "2026-03"],
    ["2026-01-31", -1, "2025-12"],
    ["2026-12-01", 1, "2027-01"],
  ])("%s moved by %i is %s", (today, offset, month) => expect(monthAt(today, offset)).toBe(month));
});

describe("cell states", () => {
  const staff = ["a", "b", "c"];

  it("marks the shift's own person and every assigned person", () => {
    const result = computeStates(
      staff,
      days,
      [{ id: "s1", date: "2026-03-03", staff_id: "a", assigned_staff: [{ id: "b" }] }],
      [],
      [],
    );
    expect(result.get(cellKey("a", "2026-03-03"))).toBe("shift");
    expect(result.get(cellKey("b", "2026-03-03"))).toBe("shift");
    expect(result.get(cellKey("c", "2026-03-03"))).toBeUndefined();
  });

  it("takes the day of a shift from its start when it has no date", () => {
    const result = computeStates(staff, days, [{ id: "s", start: "2026-03-09T18:00:00", staff_id: "c" }], [], []);
    expect(result.get(cellKey("c", "2026-03-09"))).toBe("shift");
  });

  it.each([
    ["krank", "sick"],
    ["sick", "sick"],
    ["krankheit", "sick"],
    ["urlaub", "vacation"],
    ["vacation", "vacation"],
    ["abwesend", "unavailable"],
    ["unbezahlt", "unavailable"],
  ])("an absence of kind %s over a shift shows %s", (type, state) => {
    const result = computeStates(
      staff,
      days,
      [{ id: "s", date: "2026-03-10", staff_id: "a" }],
      [{ id: "x", staff_id: "a", absence_type: type, start_date: "2026-03-10", end_date: "2026-03-10" }],
      [],
    );
    expect(result.get(cellKey("a", "2026-03-10"))).toBe(state);
  });

  it("marks an absence only for its own person, clipped to the month, and skips unreadable and refused ones", () => {
    const result = computeStates(
      staff,
      days,
      [],
      [
        { id: "1", staff_id: "b", absence_type: "urlaub", start_date: "2026-02-27", end_date: "2026-03-02" },
        { id: "2", staff_id: "c", absence_type: "krank", start_date: "bald", end_date: "2026-03-05" },
        { id: "3", staff_id: null, absence_type: "urlaub", start_date: "2026-03-20", end_date: "2026-03-20" },
        {
          id: "4",
          staff_id: "a",
          absence_type: "urlaub",
          start_date: "2026-03-20",
          end_date: "2026-03-20",
          status: "rejected",
        },
      ],
      [],
    );
    expect([...result.entries()]).toEqual([
      [cellKey("b", "2026-03-01"), "vacation"],
      [cellKey("b", "2026-03-02"), "vacation"],
    ]);
  });

  it("lets a declared availability stand over a shift but not over an absence", () => {
    const result = computeStates(
      staff,
      days,
      [{ id: "s", date: "2026-03-04", staff_id: "a" }],
      [{ id: "x", staff_id: "b", absence_type: "krank", start_date: "2026-03-04", end_date: "2026-03-04" }],
      [
        { staff_id: "a", date: "2026-03-04", type: "unavailable" },
        { staff_id: "b", date: "2026-03-04", type: "available" },
      ],
    );
    expect(result.get(cellKey("a", "2026-03-04"))).toBe("unavailable");
    expect(result.get(cellKey("b", "2026-03-04"))).toBe("sick");
  });
});

describe("selection", () => {
  it("takes the whole rectangle between anchor and target, whichever way it is drawn", () => {
    const people = ["a", "b", "c", "d"];
    const cells = rectangle({ row: 1, col: 2 }, { row: 3, col: 0 }, people, days);
    expect(cells).toHaveLength(9);
    expect(cells).toContain(cellKey("b", "2026-03-01"));
    expect(cells).toContain(cellKey("d", "2026-03-03"));
    expect(cells).not.toContain(cellKey("a", "2026-03-01"));
  });
});

describe("members", () => {
  const staff = [
    { id: "1", display_name: "Jana Kraus", arbeitsbereich: "Theke" },
    { id: "2", first_name: " Ole", last_name: "Brandt ", arbeitsbereich: "Service" },
    { id: "3" },
  ];
  it("names a member by display name, else first and last name, else the fallback", () => {
    expect(staff.map((m) => memberName(m, "Unbekannt"))).toEqual(["Jana Kraus", "Ole Brandt", "Unbekannt"]);
  });
  it.each([
    [{ search: "", areas: [] }, ["1", "2", "3"]],
    [{ search: "BRAN", areas: [] }, ["2"]],
    [{ search: "", areas: ["Theke", "Kasse"] }, ["1"]],
    [{ search: "ole", areas: ["Theke"] }, []],
  ])("filter %o keeps %o", (filter, ids) => expect(filterMembers(staff, filter).map((m) => m.id)).toEqual(ids));
});

describe("bulk change", () => {
  const cells = ["2026-03-02", "2026-03-03", "2026-03-04"].map((day) => ({
    key: cellKey("a", day),
    staffId: "a",
    day,
  }));

  it("books one vacation day per cell for that cell's person and reports each failure", async () => {
    const sent: string[] = [];
    const failedNow: string[] = [];
    const outcome = await runBulk(
      cells,
      "vacation",
      {
        availability: () => Promise.reject(new Error("not this one")),
        vacation: async (staffId, day) => {
          sent.push(`${staffId} ${day}`);
          if (day === "2026-03-03") throw new Error("Überschneidung");
        },
      },
      (cell) => failedNow.push(cell.day),
    );
    expect(sent).toEqual(["a 2026-03-02", "a 2026-03-03", "a 2026-03-04"]);
    expect(outcome.done.map((c) => c.day)).toEqual(["2026-03-02", "2026-03-04"]);
    expect(outcome.failed.map((f) => f.cell.day)).toEqual(["2026-03-03"]);
    expect(failedNow).toEqual(["2026-03-03"]);
  });

  it("sends availabilities one after another with the chosen type", async () => {
    let running = 0;
    const sent: string[] = [];
    await runBulk(cells, "partial", {
      availability: async (_, day, type) => {
        running += 1;
        expect(running).toBe(1);
        await Promise.resolve();
        sent.push(`${day} ${type}`);
        running -= 1;
      },
      vacation: () => Promise.reject(new Error("not this one")),
    });
    expect(sent).toEqual(["2026-03-02 partial", "2026-03-03 partial", "2026-03-04 partial"]);
  });
});

describe("availability answer", () => {
  it("keeps only entries with a person, a day and a known type", () => {
    expect(
      normaliseAvailabilities({
        availabilities: [
          { staff_id: "a", date: "2026-03-02", type: "partial" },
          { staff_id: 7, date: "2026-03-03T00:00:00Z", type: "available" },
          { staff_id: "a", date: "2026-03-04", type: "maybe" },
          { date: "2026-03-05", type: "available" },
        ],
      }),
    ).toEqual([
      { staff_id: "a", date: "2026-03-02", type: "partial" },
      { staff_id: "7", date: "2026-03-03", type: "available" },
    ]);
  });
});
