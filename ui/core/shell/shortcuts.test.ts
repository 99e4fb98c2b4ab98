// @vitest-environment node
import { describe, expect, it } from "vitest";
import { matchesShortcut, paletteShortcut, shortcutHint } from "./shortcuts";

describe("the palette's shortcut", () => {
  it("the hint names the key that opens it", () => {
    expect(shortcutHint(paletteShortcut, false)).toBe("Ctrl+K");
    expect(shortcutHint(paletteShortcut, true)).toBe("⌘K");
  });

  it.each([
    [{ key: "k", ctrlKey: true, metaKey: false }, true],
    [{ key: "K", ctrlKey: false, metaKey: true }, true],
    [{ key: "o", ctrlKey: true, metaKey: false }, true],
    [{ key: "k", ctrlKey: false, metaKey: false }, false],
    [{ key: "p", ctrlKey: true, metaKey: false }, false],
  ])("%j opens it: %s", (event, opens) => {
    expect(matchesShortcut(event, paletteShortcut)).toBe(opens);
  });
});
