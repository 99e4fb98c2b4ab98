// @vitest-environment node
import { describe, expect, it } from "vitest";
import { ApiError } from "../../../core/api/ApiError";
import type { TFunction } from "../../../core/i18n/keys";
import { creationMessage } from "./creationMessage";
import type { CreationOutcome } from "./useCreateShifts";

const t = ((key: string, params?: Record<string, unknown>) =>
  params ? `${key} ${JSON.stringify(params)}` : key) as TFunction;
const names: Record<string, string> = { marie: "Marie Schulz", leon: "Leon Fischer" };
const say = (outcome: CreationOutcome | null) =>
  creationMessage(
    outcome,
    t,
    (id) => names[id] ?? "?",
    (d) => `<${d}>`,
  );
const refused = (day: string, staffId: string, message: string) => ({
  day,
  staffId,
  error: new ApiError(409, message),
});

describe("what the dialog says after a run", () => {
  it("says nothing after a full save or before any run", () => {
    expect(say(null)).toBe("");
    expect(say({ kind: "saved" })).toBe("");
  });

  it("one shift made, one person turned down: that shift exists, and who and why", () => {
    const text = say({
      kind: "refused",
      created: 1,
      shiftIds: ["s1"],
      refusals: [
        refused("2026-12-22", "marie", "Marie Schulz kann nicht zugewiesen werden: Abwesend (21.12.–27.12.)."),
      ],
    });
    expect(text).toBe(
      `schichtplan.create.partialOne ${JSON.stringify({
        count: 1,
        list: "Marie Schulz kann nicht zugewiesen werden: Abwesend (21.12.–27.12.)",
      })}`,
    );
  });

  it("several shifts made: the count of shifts, and each refusal with its day", () => {
    const text = say({
      kind: "refused",
      created: 3,
      shiftIds: ["s1", "s2", "s3"],
      refusals: [
        refused("2026-12-22", "leon", "Schicht ist voll."),
        refused("2026-12-23", "leon", "Schicht ist voll."),
      ],
    });
    expect(text).toContain("schichtplan.create.partialMany");
    expect(text).toContain('"created":3,"count":2');
    expect(text).toContain(
      "<2026-12-22>: Leon Fischer – Schicht ist voll; <2026-12-23>: Leon Fischer – Schicht ist voll",
    );
  });

  it.each([
    ["no right", 0, new ApiError(403, "forbidden"), "api.forbidden"],
    [
      "a refusal before anything was made",
      0,
      new ApiError(422, "Feld „start_time“ fehlt."),
      `schichtplan.createFailedWithStatus {"status":422} Feld „start_time“ fehlt.`,
    ],
    ["no connection before anything was made", 0, new TypeError("Failed to fetch"), "schichtplan.createFailedGeneric"],
    [
      "an outage after two shifts were made",
      2,
      new ApiError(503, "Fehler 503"),
      `schichtplan.create.stopped {"created":2,"reason":"common.errorWithStatus {\\"status\\":503}."}`,
    ],
    [
      "no connection after a shift was made",
      1,
      new TypeError("Failed to fetch"),
      `schichtplan.create.stopped {"created":1,"reason":"schichtplan.create.noConnection."}`,
    ],
  ])("a stopped run: %s", (_, created, error, expected) => {
    expect(say({ kind: "failed", created, shiftIds: [], error })).toBe(expected);
  });
});
