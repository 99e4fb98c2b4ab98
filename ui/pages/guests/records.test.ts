import { describe, expect, it } from "vitest";
import { normaliseContactHits, normaliseDashboard, normaliseReservationList, sourceName, statusLook } from "./records";

describe("normalisers", () => {
  it("reads a list answer, with optional fields left out when empty", () => {
    const list = normaliseReservationList({
      reservations: [
        {
          id: 7,
          starts_at: "2025-12-05T19:30:00",
          duration_minutes: 90,
          party_size: 4,
          status: "pending",
          guest_name: "Eva",
          table_id: "",
          source: "widget",
        },
        "not a record",
      ],
      total: 12,
    });
    expect(list.total).toBe(12);
    expect(list.reservations).toEqual([
      {
        id: "7",
        starts_at: "2025-12-05T19:30:00",
        duration_minutes: 90,
        party_size: 4,
        status: "pending",
        guest_name: "Eva",
        guest_phone: undefined,
        guest_email: undefined,
        area_id: undefined,
        table_id: undefined,
        source: "widget",
        notes: undefined,
      },
    ]);
  });

  it("counts the list itself when the answer has no total, and survives nonsense", () => {
    expect(normaliseReservationList({ reservations: [{ id: "a" }] }).total).toBe(1);
    expect(normaliseReservationList(null)).toEqual({ reservations: [], total: 0 });
  });

  it("reads the dashboard: unknown day states are open, missing figures stay missing", () => {
    const dashboard = normaliseDashboard({
      weekly_strip: [
        { date: "2025-12-01", day_abbr: "Mo.", is_today: true, day_status: "ruhetag", guest_count: 0 },
        { date: "2025-12-02", day_abbr: "Di.", day_status: "geöffnet", guest_count: 41 },
        { date: "2025-12-03", day_status: "gesperrt" },
      ],
    });
    expect(dashboard.weekly_strip.map((d) => d.day_status)).toEqual(["ruhetag", "open", "gesperrt"]);
    expect(dashboard.weekly_strip[1]).toMatchObject({ is_today: false, guest_count: 41 });
    expect(dashboard.todays_stats).toBeUndefined();
    expect(normaliseDashboard({ todays_stats: { reservation_count: 3 } }).todays_stats).toEqual({
      reservation_count: 3,
      guest_count: 0,
      stammkunden_count: 0,
      pending_count: 0,
    });
  });

  it("reads contact hits: a missing visit count stays missing, tags only texts", () => {
    const [hit, bare] = normaliseContactHits({
      contacts: [{ id: "c1", first_name: "Eva", tags: ["VIP", 3], email_opt_in: true, visit_count: 5 }, { id: "c2" }],
    });
    expect(hit).toMatchObject({ id: "c1", tags: ["VIP"], email_opt_in: true, visit_count: 5 });
    expect(bare).toMatchObject({ tags: [], email_opt_in: false, visit_count: undefined, phone: "" });
  });
});

describe("vocabularies", () => {
  it.each([
    ["confirmed", "reservations.status.confirmed", false],
    ["pending", "reservations.status.pending", false],
    ["rejected", "reservations.status.rejected", false],
    ["cancelled", "reservations.status.cancelled", true],
    ["deleted", "reservations.status.deleted", true],
    ["no_show", "reservations.status.deleted", true],
    ["toString", "reservations.status.deleted", true],
  ])("status %s reads %s, struck through: %s", (status, label, struck) => {
    const look = statusLook(status);
    expect(look.label).toBe(label);
    expect(look.className.includes("line-through")).toBe(struck);
  });

  it.each([
    ["widget", { key: "guestDetail.sourceWidget" }],
    ["phone", { key: "guestDetail.sourcePhone" }],
    ["fax", { raw: "fax" }],
  ])("source %s is named %j", (source, name) => expect(sourceName(source)).toEqual(name));
});
