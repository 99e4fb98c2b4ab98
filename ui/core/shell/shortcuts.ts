/** A letter key pressed with Ctrl, or with ⌘ on a Mac (either modifier works everywhere). */
export interface Shortcut {
  /** The first key is the one the hint shows. */
  keys: readonly [string, ...string[]];
}

/** Opens and closes the command palette. */
export const paletteShortcut: Shortcut = { keys: ["k", "o"] };

export function matchesShortcut(event: Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey">, shortcut: Shortcut) {
  return (event.ctrlKey || event.metaKey) && shortcut.keys.includes(event.key.toLowerCase());
}

/** The hint for the key that really opens it: "⌘K" on a Mac, "Ctrl+K" elsewhere. */
export function shortcutHint(shortcut: Shortcut, mac: boolean): string {
  const key = shortcut.keys[0].toUpperCase();
  return mac ? `⌘${key}` : `Ctrl+${key}`;
}

export function onMac(): boolean {
  const platform =
    (navigator as Navigator & { userAgentData?: { platform?: string } }).userAgentData?.platform || navigator.platform;
  return /mac|iphone|ipad/i.test(platform);
}
