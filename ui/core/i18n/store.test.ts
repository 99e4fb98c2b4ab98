import { afterEach, describe, expect, it, vi } from "vitest";
import { createCatalogueLoader } from "./catalogueLoader";
import { createLocaleStore } from "./store";

const fixtures = {
  base: import.meta.glob<{ default: Record<string, string> }>("./fixtures/*.json"),
  extra: import.meta.glob<{ default: Record<string, string> }>("./fixtures/extra/*.json"),
};

function store() {
  return createLocaleStore(createCatalogueLoader(fixtures.base, fixtures.extra));
}

afterEach(() => localStorage.clear());

describe("locale store", () => {
  it.each([
    ["a stored code without a catalogue", "it", "de"],
    ["garbage", "{}", "de"],
    ["nothing stored", null, "de"],
    ["a known code", "en", "en"],
  ])("starts from %s", (_case, stored, expected) => {
    if (stored !== null) localStorage.setItem("qlt_locale", stored);
    expect(store().locale()).toBe(expected);
  });

  it("switches, stores and notifies once; ignores codes without a catalogue", async () => {
    const s = store();
    const listener = vi.fn();
    s.subscribe(listener);
    await s.setLocale("fr");
    await s.setLocale("xx");
    expect(s.locale()).toBe("de");
    expect(listener).not.toHaveBeenCalled();

    await s.setLocale("en");
    await s.setLocale("en");
    expect(s.locale()).toBe("en");
    expect(localStorage.getItem("qlt_locale")).toBe("en");
    expect(listener).toHaveBeenCalledTimes(1);
    expect(s.translate("en", "mend.added")).toBe("Added later");
    expect(s.translate("en", "only.german")).toBe("Nur Deutsch");
  });

  it("offers only locales that have a catalogue, in table order", () => {
    expect(store().available()).toEqual(["de", "en", "ar"]);
  });
});
