// @vitest-environment node
import { describe, expect, it } from "vitest";
import { ApiError } from "../api/ApiError";
import type { TFunction } from "../i18n/keys";
import { refusalMessage } from "./refusalMessage";

const t: TFunction = (key) => key;

describe("refusal message", () => {
  it.each([
    [
      "the service's reason on a 409",
      new ApiError(409, "Lena ist an diesem Tag abwesend."),
      "Lena ist an diesem Tag abwesend.",
    ],
    ["the service's reason on a 422", new ApiError(422, "Ende vor Beginn."), "Ende vor Beginn."],
    ["our words for access", new ApiError(403, "forbidden"), "api.forbidden"],
    ["the fallback for a bare status", new ApiError(500, "Fehler 500"), "Zuweisen fehlgeschlagen"],
    ["the fallback for a network failure", new TypeError("Failed to fetch"), "Zuweisen fehlgeschlagen"],
  ])("gives %s", (_case, error, expected) => {
    expect(refusalMessage(error, "Zuweisen fehlgeschlagen", t)).toBe(expected);
  });
});
