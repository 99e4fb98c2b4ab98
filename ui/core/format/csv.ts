// Client-built CSV. Every field is quoted, and a field that a spreadsheet would read as a
// formula (a leading =, +, -, @, tab or carriage return) gets a leading apostrophe, so that a
// staff name such as "=HYPERLINK(…)" stays text.

const formulaStart = /^[=+\-@\t\r]/;

export function csvField(value: string | number | null | undefined): string {
  let text = value === null || value === undefined ? "" : String(value);
  if (formulaStart.test(text)) text = `'${text}`;
  return `"${text.replace(/"/g, '""')}"`;
}

/** Lines joined by a line feed, fields by the separator; no byte-order mark. */
export function toCsv(lines: readonly (readonly (string | number | null | undefined)[])[], separator = ","): string {
  return lines.map((line) => line.map(csvField).join(separator)).join("\n");
}
