import { describe, expect, it } from "vitest";
import { normaliseReservation } from "../records";
import {
  arrivalText,
  countsByDay,
  dayHeading,
  groupReservations,
  guestBarPercent,
  initialsOf,
  pillTone,
  startTime,
  stripLabel,
} from "./dayList";

const at = (startsAt: string, id = startsAt) => normaliseReservation({ id, starts_at: startsAt });
const evening = (count: number, hour = 18) =>
  Array.from({ length: count }, (_, i) =>
    at(`2025-12-05T${hour + Math.floor(i / 4)}:${String((i % 4) * 15).padStart(2, "0")}:00`),
  );

describe("groupReservations", () => {
  it("lists eight reservations in time order without titles", () => {
    const list = evening(8).reverse();
    const groups = groupReservations(list);
    expect(groups).toHaveLength(1);
    expect(groups[0]?.title).toBeUndefined();
    expect(groups[0]?.reservations.map((r) => r.starts_at)).toEqual([...list].reverse().map((r) => r.starts_at));
  });

  it("splits nine at 20:00: 19:59 is early, 20:00 late, an unreadable start in neither", () => {
    const list = [...evening(7), at("2025-12-05T19:59:00"), at("2025-12-05T20:00:00"), at("kaputt")];
    const [early, late, ...rest] = groupReservations(list);
    expect(rest).toEqual([]);
    expect(early?.title).toBe("reservierungenPage.earlyEveningLabel");
    expect(early?.reservations.map((r) => r.starts_at)).toContain("2025-12-05T19:59:00");
    expect(late?.title).toBe("reservierungenPage.lateEveningLabel");
    expect(late?.reservations.map((r) => r.starts_at)).toEqual(["2025-12-05T20:00:00"]);
  });

  it("keeps lunch out of the early evening: 17:59 is daytime, 18:00 early evening", () => {
    const list = [...evening(8, 20), at("2025-12-05T12:00:00"), at("2025-12-05T17:59:00"), at("2025-12-05T18:00:00")];
    const groups = groupReservations(list);
    expect(groups.map((g) => [g.title, g.reservations.map((r) => r.starts_at.slice(11, 16))])).toEqual([
      ["reservierungenPage.daytimeLabel", ["12:00", "17:59"]],
      ["reservierungenPage.earlyEveningLabel", ["18:00"]],
      ["reservierungenPage.lateEveningLabel", expect.any(Array)],
    ]);
  });

  it("leaves out an empty group", () => {
    const groups = groupReservations(evening(9, 20));
    expect(groups.map((g) => g.title)).toEqual(["reservierungenPage.lateEveningLabel"]);
  });
});

describe("readings", () => {
  it.each([
    ["2025-12-05T19:30:00", "19:30"],
    ["2025-12-05T07:05", "07:05"],
    ["", "--:--"],
    ["19:30", "--:--"],
  ])("start time of %j is %s", (startsAt, time) => expect(startTime(startsAt)).toBe(time));

  it.each([
    ["Mo.", "2025-12-01", "de", "Mo"],
    ["Mo.", "2025-12-01", "en", "Mon"],
    ["", "2025-12-05", "de", "Fr"],
    ["Dienstag", "2025-13-02", "de", "Die"],
    ["", "2025-12-5", "de", "5"],
    ["..", "2025-12-xx", "en", "xx"],
  ])("strip label of %j on %s in %s is %s", (abbr, date, locale, label) =>
    expect(stripLabel(abbr, date, locale)).toBe(label),
  );

  it.each([
    [0, 0],
    [40, 50],
    [80, 100],
    [200, 100],
  ])("%i guests fill %i per cent of the bar", (guests, percent) => expect(guestBarPercent(guests)).toBe(percent));

  it.each([
    [0, undefined],
    [1, "green"],
    [3, "green"],
    [4, "amber"],
    [8, "amber"],
    [9, "red"],
  ])("%i reservations give the pill %s", (count, tone) => expect(pillTone(count)).toBe(tone));

  it("counts reservations per local day, skipping unreadable starts", () => {
    const counts = countsByDay([at("2025-12-05T19:00:00", "a"), at("2025-12-05T23:30:00", "b"), at("x", "c")]);
    expect([...counts]).toEqual([["2025-12-05", 2]]);
  });

  it("names days and arrivals in the interface's language, raw text when unreadable", () => {
    expect(dayHeading("2025-12-05", "de")).toBe("Freitag, 5. Dezember");
    expect(dayHeading("morgen", "de")).toBe("morgen");
    expect(arrivalText("2025-12-05T19:30:00", "de")).toBe("Freitag, 5. Dezember 2025 um 19:30");
    expect(arrivalText("bald", "de")).toBe("bald");
  });

  it.each([
    ["Anna Maria Schulz", "AM"],
    ["  eva  ", "E"],
    ["", "?"],
  ])("initials of %j are %s", (name, initials) => expect(initialsOf(name)).toBe(initials));
});
