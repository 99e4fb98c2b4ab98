// Type-only: the German tables define which keys exist, and importing them as
// types keeps the catalogue data out of the main chunk.
import type de from "./de.json";
import type deExtra from "./extra/de.json";

export type MessageKey = keyof typeof de | keyof typeof deExtra;
