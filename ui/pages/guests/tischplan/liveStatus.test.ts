import { describe, expect, it } from "vitest";
import type { Reservation } from "../records";
import { statusCounts, tableDay, wallMinutes } from "./liveStatus";

const booking = (id: string, startsAt: string, status = "confirmed", tableId = "t1", minutes = 120): Reservation => ({
  id,
  starts_at: startsAt,
  duration_minutes: minutes,
  party_size: 2,
  status,
  guest_name: id,
  source: "staff",
  table_id: tableId,
});

const at = (time: string) => wallMinutes(`2026-12-16T${time}:00`) ?? NaN;

describe("a table's live status", () => {
  const evening = [booking("r1", "2026-12-16T19:00:00")];
  it.each([
    ["18:59", "reserved"],
    ["19:00", "occupied"],
    ["21:00", "occupied"],
    ["21:01", "free"],
  ])("with a confirmed 19:00 for 120 minutes, at %s it is %s", (time, status) => {
    expect(tableDay(evening, "t1", at(time)).status).toBe(status);
  });

  it.each(["pending", "rejected", "cancelled", "deleted"])("a %s reservation never holds the table", (status) => {
    const day = tableDay([booking("r1", "2026-12-16T19:00:00", status)], "t1", at("18:00"));
    expect(day).toEqual({ status: "free", current: undefined, later: [], any: false });
  });

  it("ignores other tables' reservations and unreadable times", () => {
    const day = tableDay(
      [booking("r1", "2026-12-16T19:00:00", "confirmed", "t2"), booking("r2", "")],
      "t1",
      at("18:00"),
    );
    expect(day.status).toBe("free");
  });

  it("a booking from last night that runs past midnight holds its table; one that ended does not count", () => {
    const lateLastNight = booking("late", "2026-12-15T23:00:00", "confirmed", "t1", 120);
    const earlyLastNight = booking("early", "2026-12-15T19:00:00", "confirmed", "t1", 120);
    expect(tableDay([lateLastNight], "t1", at("00:30"))).toMatchObject({ status: "occupied", any: true });
    expect(tableDay([lateLastNight], "t1", at("01:01"))).toMatchObject({ status: "free", any: true });
    expect(tableDay([earlyLastNight], "t1", at("00:30"))).toEqual({
      status: "free",
      current: undefined,
      later: [],
      any: false,
    });
    expect(tableDay([booking("tomorrow", "2026-12-17T12:00:00")], "t1", at("10:00")).later).toEqual([]);
  });

  it("shows the earliest current reservation and the later ones in start order", () => {
    const day = tableDay(
      [
        booking("late", "2026-12-16T22:00:00"),
        booking("second", "2026-12-16T18:30:00"),
        booking("first", "2026-12-16T18:00:00"),
        booking("next", "2026-12-16T20:00:00"),
        booking("done", "2026-12-16T12:00:00", "confirmed", "t1", 60),
      ],
      "t1",
      at("19:00"),
    );
    expect(day.status).toBe("occupied");
    expect(day.current?.id).toBe("first");
    expect(day.later.map((r) => r.id)).toEqual(["next", "late"]);
    expect(day.any).toBe(true);
  });

  it("a table whose only reservation is over is free but had reservations today", () => {
    const day = tableDay([booking("lunch", "2026-12-16T12:00:00", "confirmed", "t1", 90)], "t1", at("15:00"));
    expect(day).toMatchObject({ status: "free", current: undefined, later: [], any: true });
  });

  it("counts the statuses for the toolbar", () => {
    expect(statusCounts(["free", "occupied", "free", "reserved"])).toEqual({ free: 2, occupied: 1, reserved: 1 });
  });
});
