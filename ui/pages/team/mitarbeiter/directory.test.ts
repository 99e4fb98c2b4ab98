import { describe, expect, it } from "vitest";
import type { StaffRecord } from "../staffApi";
import { csvRows, filterMembers, fullName, listName, noFilter, nextSort, sortMembers } from "./directory";

const m = (id: string, fields: Partial<StaffRecord>): StaffRecord => ({ id, ...fields });

describe("names in the list", () => {
  it.each([
    [{ display_name: "Anna Maria Schmidt" }, "Anna", "Maria Schmidt", "Anna Maria Schmidt"],
    [{ display_name: "Cher" }, "Cher", "—", "Cher"],
    [{ first_name: "Lena" }, "Lena", "—", "Lena"],
    [{}, "—", "—", "Unbekannt"],
  ])("%o lists as %s / %s", (fields, first, last, avatar) => {
    expect(listName(m("a", fields))).toEqual({ first, last });
    expect(fullName(m("a", fields), "Unbekannt")).toBe(avatar);
  });
});

describe("filters and sort", () => {
  const members = [
    m("1", {
      first_name: "Lena",
      last_name: "Hoffmann",
      email: "lena@x.de",
      contract_type: "teilzeit",
      arbeitsbereich: "Service",
    }),
    m("2", {
      first_name: "Emre",
      last_name: "Demir",
      contract_type: "minijob",
      arbeitsbereich: "Theke",
      is_active: false,
    }),
    m("3", { display_name: "Felix Richter", employment_type: "vollzeit", arbeitsbereich: "Theke" }),
  ];
  const ids = (list: StaffRecord[]) => list.map((x) => x.id);
  const none = () => [];

  it.each([
    [{ search: "LENA@" }, ["1"]],
    [{ search: "richter" }, ["3"]],
    [{ status: "inactive" as const }, ["2"]],
    [{ status: "active" as const }, ["1", "3"]],
    [{ contract: "vollzeit" }, ["3"]],
    [{ area: "Theke" }, ["2", "3"]],
  ])("%o keeps %o", (filter, expected) => {
    expect(ids(filterMembers(members, { ...noFilter, ...filter }, none))).toEqual(expected);
  });

  it("keeps only members who completed the chosen course", () => {
    const done = (id: string) => (id === "2" ? ["Hygiene"] : []);
    expect(ids(filterMembers(members, { ...noFilter, course: "Hygiene" }, done))).toEqual(["2"]);
  });

  it("sorts by first name, flips on a second click, and ascends on another column", () => {
    let sort = { column: "first" as const, ascending: true } as Parameters<typeof sortMembers>[1];
    expect(ids(sortMembers(members, sort))).toEqual(["2", "3", "1"]);
    sort = nextSort(sort, "first");
    expect(ids(sortMembers(members, sort))).toEqual(["1", "3", "2"]);
    expect(nextSort(sort, "last")).toEqual({ column: "last", ascending: true });
  });

  it("writes the selection's CSV rows", () => {
    expect(csvRows(members.slice(0, 2))).toEqual([
      ["Lena", "Hoffmann", "lena@x.de", "Service", "teilzeit", "active"],
      ["Emre", "Demir", "", "Theke", "minijob", "inactive"],
    ]);
  });
});
