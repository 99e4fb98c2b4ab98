// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  asRecord,
  normaliseAbsence,
  normaliseAvailableStaff,
  normaliseCoverageRequest,
  normaliseNotification,
  normaliseShift,
  normaliseStaffMember,
  normaliseVenue,
  recordsOf,
} from "./records";

describe("shared records", () => {
  it("a shift keeps what the service sent and drops what has the wrong type", () => {
    const shift = normaliseShift({
      id: "s1",
      date: "2026-03-16",
      start_time: "17:00",
      end_time: "02:00",
      start: "2026-03-16T17:00:00",
      end: "2026-03-17T02:00:00",
      status: "confirmed",
      arbeitsbereich: "Theke",
      assigned_staff: [{ id: "p1", display_name: "Lena" }, "junk", { id: 7 }],
      required_count: 2,
      staff_id: null,
      version: "3",
      notes: null,
      break_minutes: 30,
    });
    expect(shift).toMatchObject({
      id: "s1",
      date: "2026-03-16",
      start_time: "17:00",
      end: "2026-03-17T02:00:00",
      assigned_staff: [
        { id: "p1", display_name: "Lena" },
        { id: "7", display_name: undefined },
      ],
      required_count: 2,
      staff_id: null,
      notes: null,
      break_minutes: 30,
    });
    expect(shift.version).toBeUndefined();
    expect(normaliseShift({ shift_date: "2026-03-17" }).date).toBe("2026-03-17");
  });

  it.each([
    ["the service's names", { absence_type: "urlaub", start_date: "2026-03-01", end_date: "2026-03-05" }],
    ["the older names", { type: "urlaub", date_from: "2026-03-01", date_to: "2026-03-05" }],
  ])("an absence reads %s", (_case, raw) => {
    expect(normaliseAbsence({ id: "a", staff_id: "p1", ...raw })).toMatchObject({
      absence_type: "urlaub",
      start_date: "2026-03-01",
      end_date: "2026-03-05",
    });
  });

  it("an absence without its type (a role that may not see it) stays an absence", () => {
    expect(normaliseAbsence({ id: "a", staff_id: "p1", start_date: "2026-03-01" }).absence_type).toBeUndefined();
  });

  it("a staff member", () => {
    expect(
      normaliseStaffMember({ id: "p1", display_name: "Lena", is_active: false, weekly_hours: null, role: 3 }),
    ).toMatchObject({ id: "p1", display_name: "Lena", is_active: false, weekly_hours: null, role: undefined });
  });

  it.each([
    [
      { id: "p1", display_name: "Lena" },
      { id: "p1", name: "Lena", is_available: true },
    ],
    [
      { staff_id: "p2", name: "Jonas", is_available: false, reason: "Urlaub" },
      { id: "p2", name: "Jonas", is_available: false, reason: "Urlaub" },
    ],
  ])("available staff %j", (raw, expected) => {
    expect(normaliseAvailableStaff(raw)).toEqual({ reason: undefined, ...expected });
  });

  it("a coverage request, a notification and the venue", () => {
    expect(
      normaliseCoverageRequest({ id: "c", status: "pending", request_type: "release", reason: null }),
    ).toMatchObject({ id: "c", status: "pending", request_type: "release", reason: null });
    expect(normaliseNotification({ id: 5, is_read: 0, title: "Neu" })).toMatchObject({
      id: "5",
      is_read: undefined,
      title: "Neu",
    });
    expect(normaliseVenue({ id: "v", name: "Bar Nord", timezone: "Europe/Berlin" })).toEqual({
      id: "v",
      venue_name: "Bar Nord",
      venue_code: undefined,
      timezone: "Europe/Berlin",
    });
  });

  it("lists keep only objects, bare or wrapped; one-object answers fall back to an empty one", () => {
    expect(recordsOf([{ id: "a" }, null, 3, "x", [1]])).toEqual([{ id: "a" }]);
    expect(recordsOf({ requests: [{ id: "r" }] }, ["requests"])).toEqual([{ id: "r" }]);
    expect(recordsOf({ detail: "x" })).toEqual([]);
    expect(asRecord([1, 2])).toEqual({});
    expect(asRecord(null)).toEqual({});
  });
});
