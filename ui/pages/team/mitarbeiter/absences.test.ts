import { describe, expect, it } from "vitest";
import type { Absence } from "../../../core/data/records";
import { absenceKind, absenceOn, vacationUsed } from "./absences";

const a = (fields: Partial<Absence>): Absence => ({ id: "x", ...fields });

describe("absences of a member", () => {
  it.each([
    ["urlaub", "vacation"],
    ["vacation", "vacation"],
    ["krank", "sick"],
    ["unbezahlt", "unpaid"],
    ["sonstiges", "other"],
    ["abwesend", undefined],
  ])("%s reads as %s", (type, kind) => {
    expect(absenceKind(type)).toBe(kind);
  });

  it("counts approved, accepted and management-entered vacation, not sick days or refused requests", () => {
    const absences = [
      a({ absence_type: "vacation", status: "approved", total_days: 3 }),
      a({ absence_type: "vacation", status: "accepted", days: 2 } as Partial<Absence>),
      a({ absence_type: "vacation", status: "accepted", total_days: 2 }),
      a({ absence_type: "urlaub", start_date: "2026-03-30", end_date: "2026-04-02" }),
      a({ absence_type: "vacation", status: "rejected", total_days: 9 }),
      a({ absence_type: "krank", start_date: "2026-05-01", end_date: "2026-05-03" }),
    ];
    expect(vacationUsed(absences)).toBe(3 + 0 + 2 + 4);
  });

  it("finds the first absence covering a day, ends included", () => {
    const list = [
      a({ id: "1", start_date: "2026-03-02", end_date: "2026-03-04" }),
      a({ id: "2", start_date: "2026-03-04" }),
    ];
    expect(absenceOn(list, "2026-03-04")?.id).toBe("1");
    expect(absenceOn(list, "2026-03-05")).toBeUndefined();
  });
});
