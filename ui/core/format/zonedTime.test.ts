// @vitest-environment node
import { describe, expect, it } from "vitest";
import { instantOf, isKnownZone, serviceInstant, todayIn, wallTimeAt } from "./zonedTime";

describe("the venue's wall clock", () => {
  it.each([
    ["winter in Berlin", "Europe/Berlin", "2026-01-15T16:00:00Z", "2026-01-15", "17:00"],
    ["summer in Berlin", "Europe/Berlin", "2026-07-15T15:00:00Z", "2026-07-15", "17:00"],
    ["a night shift crossing midnight", "Europe/Berlin", "2026-07-15T22:30:00Z", "2026-07-16", "00:30"],
    ["New York, a day behind", "America/New_York", "2026-01-15T03:00:00Z", "2026-01-14", "22:00"],
    ["UTC", "UTC", "2026-01-15T16:00:00Z", "2026-01-15", "16:00"],
  ])("%s: an instant reads as the zone's clock and back", (_case, zone, iso, day, time) => {
    expect(wallTimeAt(new Date(iso), zone)).toEqual({ day, time });
    expect(serviceInstant(instantOf({ day, time }, zone))).toBe(iso);
  });

  it.each([
    ["a time skipped in spring lands after the gap", "2026-03-29", "02:30", "2026-03-29T01:30:00Z"],
    ["a time shown twice in autumn is its second occurrence", "2026-10-25", "02:30", "2026-10-25T01:30:00Z"],
    ["the hour before the spring change", "2026-03-29", "01:59", "2026-03-29T00:59:00Z"],
    ["the hour after the autumn change", "2026-10-25", "03:00", "2026-10-25T02:00:00Z"],
  ])("Berlin: %s", (_case, day, time, iso) => {
    expect(serviceInstant(instantOf({ day, time }, "Europe/Berlin"))).toBe(iso);
  });

  it("knows today by the zone, not the computer", () => {
    const lateEvening = new Date("2026-01-15T23:30:00Z");
    expect(todayIn("Europe/Berlin", lateEvening)).toBe("2026-01-16");
    expect(todayIn("America/Los_Angeles", lateEvening)).toBe("2026-01-15");
  });

  it.each([
    ["Europe/Berlin", true],
    ["Asia/Tehran", true],
    ["Mars/Olympus_Mons", false],
    ["", false],
    [undefined, false],
    [42, false],
  ])("zone name %j is known: %s", (zone, known) => {
    expect(isKnownZone(zone)).toBe(known);
  });

  it("writes instants without fractions, as the service does", () => {
    expect(serviceInstant(new Date("2026-01-15T16:00:00.000Z"))).toBe("2026-01-15T16:00:00Z");
  });
});
