import { createContext, use } from "react";

export interface CommandPaletteControl {
  open: () => void;
  toggle: () => void;
}

export const CommandPaletteContext = createContext<CommandPaletteControl | null>(null);

/** Any page may open the palette through the shell. */
export function useCommandPalette(): CommandPaletteControl {
  const value = use(CommandPaletteContext);
  if (!value) throw new Error("useCommandPalette must be used inside the shell");
  return value;
}
