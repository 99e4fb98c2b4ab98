// @vitest-environment node
import { describe, expect, it } from "vitest";
import { interpolate, lookup, mergeCatalogues } from "./translate";
import de from "./fixtures/de.json";
import en from "./fixtures/en.json";
import enExtra from "./fixtures/extra/en.json";

const enMerged = mergeCatalogues(en, enExtra);

describe("t lookup and interpolation", () => {
  it.each([
    ["current locale wins", "common.errorWithStatus", { status: 503 }, "Error 503"],
    ["German fills a gap", "only.german", undefined, "Nur Deutsch"],
    ["unknown key returns itself", "no.such.key", undefined, "no.such.key"],
    ["unknown key ignores params", "no.such.key", { status: 1 }, "no.such.key"],
    ["no params keeps placeholders", "common.errorWithStatus", undefined, "Error {status}"],
    ["params without the name keep it", "common.errorWithStatus", { other: 1 }, "Error {status}"],
    ["extra overrides base", "common.retry", undefined, "Retry"],
    ["extra adds keys", "mend.added", undefined, "Added later"],
  ] as const)("%s", (_case, key, params, expected) => {
    expect(lookup(key, enMerged, de, params)).toBe(expected);
  });

  it("replaces every occurrence and leaves unknown placeholders", () => {
    expect(interpolate(de.greeting, { name: "Ana", a_1: 0 })).toBe("Hallo Ana, Ana! {missing} 0");
  });

  it("German alone resolves German and returns unknown keys in every locale", () => {
    expect(lookup("common.errorWithStatus", de, de, { status: 503 })).toBe("Fehler 503");
    expect(lookup("x.y", undefined, undefined)).toBe("x.y");
  });

  it("counted forms pick one for exactly 1 and many otherwise", () => {
    const counted = (count: number) =>
      lookup(count === 1 ? "admin.personOne" : "admin.personMany", undefined, de, { count });
    expect([0, 1, 2].map(counted)).toEqual(["0 Personen", "1 Person", "2 Personen"]);
  });
});
