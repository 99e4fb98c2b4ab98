import { writeStored, StorageKeys } from "../storage";

export function isDark(): boolean {
  return document.documentElement.classList.contains("dark");
}

/** Switches the theme for every screen at once and remembers it; the document applies it before first paint. */
export function setTheme(dark: boolean): void {
  const root = document.documentElement;
  root.classList.add("theme-transition");
  root.classList.toggle("dark", dark);
  writeStored(StorageKeys.theme, dark ? "dark" : "light");
  setTimeout(() => root.classList.remove("theme-transition"), 350);
}
