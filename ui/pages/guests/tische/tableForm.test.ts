import { describe, expect, it } from "vitest";
import { ApiError } from "../../../core/api/ApiError";
import { germanText } from "../../../core/i18n/store";
import { formFailure, seatCount } from "./tableForm";

describe("seat fields", () => {
  it.each([
    ["", 0],
    ["  ", 0],
    ["4", 4],
    [" 12 ", 12],
    ["2.7", 2],
    ["-1", -1],
    ["abc", 0],
  ])("%j counts as %d", (text, seats) => {
    expect(seatCount(text)).toBe(seats);
  });
});

describe("where a refused save is shown", () => {
  const fallback = "Tisch konnte nicht gespeichert werden.";
  it.each([
    [
      "a 422 naming a seat field goes beside it",
      new ApiError(422, "Höchstens muss mindestens 1 sein.", undefined, "max_capacity"),
      { field: "max_capacity", text: "Höchstens muss mindestens 1 sein." },
    ],
    [
      "a 422 naming another field goes under the form in the service's words",
      new ApiError(422, "Unbekanntes Feld.", undefined, "colour"),
      { field: undefined, text: "Unbekanntes Feld." },
    ],
    ["a bare status gets the screen's text", new ApiError(500, "Fehler 500"), { field: undefined, text: fallback }],
    [
      "a network failure gets the screen's text",
      new TypeError("Failed to fetch"),
      { field: undefined, text: fallback },
    ],
  ])("%s", (_case, error, shown) => {
    expect(formFailure(error, fallback, germanText)).toEqual(shown);
  });

  it("shows nothing without an error", () => {
    expect(formFailure(null, fallback, germanText)).toBeUndefined();
  });
});
