import { describe, expect, it } from "vitest";
import {
  bookingRequest,
  bookingTimes,
  emptyBookingForm,
  formAfterBooking,
  formWithContact,
  missingFields,
  withTag,
  type BookingForm,
} from "./newReservation";

const filled: BookingForm = {
  ...emptyBookingForm("2025-12-05"),
  salutation: "Frau",
  first_name: "Eva",
  last_name: "Roth",
  phone: "+49 30 1234",
  tags: ["VIP"],
  time: "19:30",
  area_id: "area-1",
  party_size: 4,
};

describe("the booking form", () => {
  it("offers the evening's twelve half hours", () => {
    expect(bookingTimes).toHaveLength(12);
    expect([bookingTimes[0], bookingTimes[1], bookingTimes[11]]).toEqual(["18:00", "18:30", "23:30"]);
  });

  it("names everything that is missing, blanks counting as empty", () => {
    expect([...missingFields(emptyBookingForm("2025-12-05"))].sort()).toEqual(
      ["area_id", "first_name", "last_name", "phone"].sort(),
    );
    expect([...missingFields({ ...filled, phone: "   " })]).toEqual(["phone"]);
    expect(missingFields(filled).size).toBe(0);
  });

  it("sends the local start, whole numbers, and the guest's salutation, tags and consent", () => {
    expect(bookingRequest({ ...filled, notes: "Fensterplatz", email: " eva@example.org " })).toEqual({
      first_name: "Eva",
      last_name: "Roth",
      phone: "+49 30 1234",
      email: "eva@example.org",
      area_id: "area-1",
      starts_at: "2025-12-05T19:30:00",
      duration_minutes: 90,
      party_size: 4,
      notes: "Fensterplatz",
      salutation: "Frau",
      tags: ["VIP"],
      email_opt_in: true,
    });
  });

  it("leaves out an empty e-mail, empty notes and the choice without salutation", () => {
    const request = bookingRequest({ ...filled, salutation: "ohne", email_opt_in: false });
    expect(request).not.toHaveProperty("email");
    expect(request).not.toHaveProperty("notes");
    expect(request).not.toHaveProperty("salutation");
    expect(request.email_opt_in).toBe(false);
  });

  it("after a booking clears the guest but keeps day, time and salutation", () => {
    const next = formAfterBooking({ ...filled, notes: "x", email_opt_in: false, duration_minutes: 120 });
    expect(next).toEqual({ ...emptyBookingForm("2025-12-05"), time: "19:30", salutation: "Frau" });
  });

  it("copies a found contact", () => {
    const hit = {
      id: "c1",
      first_name: "Max",
      last_name: "Bauer",
      phone: "0170",
      email: "max@example.org",
      tags: ["Stammgast"],
      email_opt_in: false,
    };
    const form = formWithContact(emptyBookingForm("2025-12-05"), hit);
    expect(form).toMatchObject({ first_name: "Max", last_name: "Bauer", phone: "0170", tags: ["Stammgast"] });
    expect(form.email_opt_in).toBe(false);
    hit.tags.push("VIP");
    expect(form.tags).toEqual(["Stammgast"]);
  });

  it.each([
    [[], " VIP ", true, ["VIP"]],
    [["VIP"], "VIP", true, ["VIP"]],
    [["VIP"], "   ", true, ["VIP"]],
    [["VIP", "NO SHOW"], "VIP", false, ["NO SHOW"]],
  ])("tags %j with %j (%s) give %j", (tags, tag, present, result) =>
    expect(withTag(tags, tag, present)).toEqual(result),
  );
});
