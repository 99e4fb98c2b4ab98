// @vitest-environment node
import { existsSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { locales } from "../core/i18n/locales";

type Table = Record<string, string>;

const here = fileURLToPath(new URL(".", import.meta.url));
const codes: string[] = locales.map((l) => l.code);
const translated = codes.filter((c) => c !== "de" && c !== "en");
const STATUS_KEY = "_meta.translationStatus";

const files = {
  base: (code: string) => `${here}${code}.json`,
  extra: (code: string) => `${here}extra/${code}.json`,
};
type Part = keyof typeof files;
const parts = Object.keys(files) as Part[];

/** Reads a catalogue and insists on its shape: one flat object from key to text. */
function readTable(path: string): Table {
  if (!existsSync(path)) throw new Error(`missing catalogue ${path}`);
  const data: unknown = JSON.parse(readFileSync(path, "utf8"));
  if (typeof data !== "object" || data === null || Array.isArray(data)) {
    throw new Error(`${path} is not a JSON object`);
  }
  for (const [key, value] of Object.entries(data)) {
    if (typeof value !== "string")
      throw new Error(`${path}: "${key}" is not a text`);
  }
  return data as Table;
}

function placeholders(text: string): string[] {
  return [...new Set(text.match(/\{[A-Za-z0-9_]+\}/g) ?? [])].sort();
}

/** Keys of a translation that must mirror the German keys (the status note is extra). */
function contentKeys(table: Table): string[] {
  return Object.keys(table).filter((k) => k !== STATUS_KEY);
}

const german = Object.fromEntries(
  parts.map((p) => [p, readTable(files[p]("de"))]),
) as Record<Part, Table>;

/**
 * Names, codes and terms that a translation may keep exactly as the German text has them.
 * An English text identical to its German one, or an Arabic, Farsi or Russian text without
 * its own script, passes only when every word of the German text is listed here.
 */
const sharedWords: Record<string, string> = {
  quillet: "product name",
  quib: "assistant's name",
  ordio: "payroll system's name",
  whatsapp: "messenger's name",
  vip: "same word in English",
  pin: "same word in English",
  csv: "file format",
  sms: "same abbreviation in English",
  iban: "same abbreviation in English",
  bic: "same abbreviation in English",
  ok: "same word in English",
  status: "same word in English",
  manager: "same word in English",
  security: "same word in English",
  system: "same word in English",
  team: "same word in English",
  feed: "same word in English",
  chat: "same word in English",
  link: "same word in English",
  import: "same word in English",
  export: "same word in English",
  live: "same word in English",
  online: "same word in English",
  offline: "same word in English",
  details: "same word in English",
  auto: "same word in English",
  name: "same word in English",
  score: "same word in English",
  engagement: "same word in English",
  training: "same word in English",
  onboarding: "same word in English",
  compliance: "same word in English",
  kudos: "same word in English",
  level: "same word in English",
  quiz: "same word in English",
  start: "same word in English",
  minijob: "German employment type, kept as its legal name",
  code: "same word in English",
  min: "same abbreviation in English",
  e: "part of e-mail",
  mail: "part of e-mail",
  url: "same abbreviation in English",
  app: "same word in English",
  no: "part of the no-show tag",
  show: "part of the no-show tag",
  flick: "name of a game type",
  games: "same word in English",
  bot: "part of the assistant's name",
  jan: "month abbreviation, same in English",
  feb: "month abbreviation, same in English",
  apr: "month abbreviation, same in English",
  jun: "month abbreviation, same in English",
  jul: "month abbreviation, same in English",
  aug: "month abbreviation, same in English",
  sep: "month abbreviation, same in English",
  nov: "month abbreviation, same in English",
  d: "unit abbreviation for days",
  h: "unit abbreviation for hours",
  https: "address scheme",
  qz: "short label of the quiz rail",
  hb: "short label of the handbook rail",
  tr: "short label of the training rail",
  xp: "experience points, same abbreviation in English",
  bcg: "name of the portfolio matrix",
  cogs: "same abbreviation in English",
  star: "portfolio matrix term, English in both",
  stars: "portfolio matrix term, English in both",
  dog: "portfolio matrix term, English in both",
  dogs: "portfolio matrix term, English in both",
  bonus: "same word in English",
  streak: "same word in English",
  text: "same word in English",
  video: "same word in English",
  icon: "same word in English",
  bar: "same word in English",
  bank: "same word in English",
  event: "same word in English",
  newsletter: "same word in English",
  navigation: "same word in English",
  material: "same word in English",
  hygiene: "same word in English",
  option: "same word in English",
  optional: "same word in English",
  website: "same word in English",
  screenshot: "same word in English",
  venue: "same word in English",
  retry: "the German text already uses the English word",
  owner: "the German text already uses the English word",
  anonymous: "the German text already uses the English word",
  votes: "the German text already uses the English word",
  powered: "the German text already uses the English phrase",
  by: "the German text already uses the English phrase",
};

function isSharedText(text: string): boolean {
  const words =
    text
      .replace(/\{[A-Za-z0-9_]+\}/g, "")
      .toLowerCase()
      .match(/\p{L}+/gu) ?? [];
  return words.every((w) => w in sharedWords);
}

describe("message catalogues", () => {
  it("German base catalogue holds the full key list", () => {
    const keys = Object.keys(german.base);
    expect(keys).toHaveLength(3225);
    expect(new Set(keys.map((k) => k.split(".")[0])).size).toBe(72);
    for (const key of keys)
      expect(key).toMatch(/^[A-Za-z0-9]+(\.[A-Za-z0-9]+)+$/);
  });

  describe.each(codes)("%s", (code) => {
    describe.each(parts)("%s file", (part) => {
      it("has exactly the German keys, with the status note only where machine-translated", () => {
        const table = readTable(files[part](code));
        expect(contentKeys(table).sort()).toEqual(
          Object.keys(german[part]).sort(),
        );
        const wantsNote = part === "base" && translated.includes(code);
        expect(STATUS_KEY in table).toBe(wantsNote);
        expect("_meta" in table).toBe(false);
      });

      it("has no empty text", () => {
        const empty = Object.entries(readTable(files[part](code)))
          .filter(([, text]) => text.trim() === "")
          .map(([key]) => key);
        expect(empty).toEqual([]);
      });

      it("keeps exactly the placeholders of the German text", () => {
        const table = readTable(files[part](code));
        const wrong = Object.entries(german[part])
          .filter(([key]) => table[key] !== undefined)
          .filter(
            ([key, text]) =>
              placeholders(table[key]!).join() !== placeholders(text).join(),
          )
          .map(([key]) => `${key}: ${table[key]}`);
        expect(wrong).toEqual([]);
      });
    });

    it("never has a key in both the base and the extra file", () => {
      const base = readTable(files.base(code));
      const both = Object.keys(readTable(files.extra(code))).filter(
        (k) => k in base,
      );
      expect(both).toEqual([]);
    });
  });

  it.each(translated)(
    "%s carries an English note on its machine translation",
    (code) => {
      const note = readTable(files.base(code))[STATUS_KEY] ?? "";
      expect(note).toMatch(/machine[- ]translated/i);
      expect(note).toMatch(/native speaker/i);
    },
  );

  /** Translations into another script must be written in it, except for names and codes. */
  const scripts: Record<string, RegExp> = {
    ar: /\p{Script=Arabic}/u,
    fa: /\p{Script=Arabic}/u,
    ru: /\p{Script=Cyrillic}/u,
  };
  it.each(Object.keys(scripts))(
    "%s texts are written in their own script",
    (code) => {
      const table = readTable(files.base(code));
      const latin = Object.entries(german.base)
        .filter(([, text]) => !isSharedText(text))
        .filter(
          ([key]) =>
            table[key] !== undefined && !scripts[code]!.test(table[key]!),
        )
        .map(([key]) => `${key}: ${table[key]}`);
      expect(latin).toEqual([]);
    },
  );

  it.each(parts)("English %s file has no German left over", (part) => {
    const english = readTable(files[part]("en"));
    const leftover = Object.entries(german[part])
      .filter(([key, text]) => english[key] === text && /\p{L}/u.test(text))
      .filter(([, text]) => !isSharedText(text))
      .map(([key, text]) => `${key}: ${text}`);
    const umlauts = Object.entries(english)
      .filter(([, text]) => /[äöüÄÖÜß]/.test(text))
      .map(([key, text]) => `${key}: ${text}`);
    expect(leftover).toEqual([]);
    expect(umlauts).toEqual([]);
  });
});
