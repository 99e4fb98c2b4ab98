// @vitest-environment node
import { describe, expect, it } from "vitest";
import { csvField, toCsv } from "./csv";

describe("client-built CSV", () => {
  it("quotes every field and doubles inner quotes", () => {
    expect(toCsv([["Vorname", "Mo., 14.12., 18:00", 'Lena "LH"', null]])).toBe(
      '"Vorname","Mo., 14.12., 18:00","Lena ""LH""",""',
    );
  });

  it.each(['=HYPERLINK("http://x")', "+49 170", "-1+1", "@SUM(A1)", "\tcmd"])(
    "neutralises the formula start of %j",
    (name) => {
      const field = toCsv([[name]]);
      expect(field.startsWith(`"'`)).toBe(true);
    },
  );

  it("keeps ordinary text and separates lines by a line feed", () => {
    expect(
      toCsv([
        ["Lena", "Hoffmann"],
        ["—", ""],
      ]),
    ).toBe('"Lena","Hoffmann"\n"—",""');
  });
});

describe("CSV fields that must stay as they are, and the separator", () => {
  it.each([
    ["\rReturn", `"'\rReturn"`],
    ["Anna = Chefin", `"Anna = Chefin"`],
    ["Zeile\nzwei", `"Zeile\nzwei"`],
    [42, `"42"`],
    [undefined, `""`],
  ])("writes %j as %s", (value, expected) => {
    expect(csvField(value)).toBe(expected);
  });

  it("joins fields by the given separator, without a byte-order mark unless asked for", () => {
    const text = toCsv([["a", "b"]], { separator: ";" });
    expect(text).toBe('"a";"b"');
    expect(text.charCodeAt(0)).not.toBe(0xfeff);
    const marked = toCsv(
      [
        ["Müller", "7,50"],
        ["=1+1", ""],
      ],
      { separator: ";", byteOrderMark: true },
    );
    expect(marked).toBe('\uFEFF"Müller";"7,50"\n"\'=1+1";""');
    // Encoded, the file starts with the three bytes a spreadsheet looks for.
    expect([...new TextEncoder().encode(marked).slice(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
  });
});
