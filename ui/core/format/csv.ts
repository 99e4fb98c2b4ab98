// Client-built CSV. Every field is quoted, and a field that a spreadsheet would read as a
// formula (a leading =, +, -, @, tab or carriage return) gets a leading apostrophe, so that a
// staff name such as "=HYPERLINK(…)" stays text.

const formulaStart = /^[=+\-@\t\r]/;

/** Spreadsheets read a file as UTF-8 only when it begins with this mark; without it umlauts break. */
export const byteOrderMark = "\uFEFF";

export function csvField(value: string | number | null | undefined): string {
  let text = value === null || value === undefined ? "" : String(value);
  if (formulaStart.test(text)) text = `'${text}`;
  return `"${text.replace(/"/g, '""')}"`;
}

export interface CsvOptions {
  /** "," by default; German spreadsheets split on ";" because "," is their decimal mark. */
  separator?: string;
  /** Starts the text with the byte-order mark, for files a spreadsheet opens. */
  byteOrderMark?: boolean;
}

/** Lines joined by a line feed, fields by the separator; no byte-order mark unless asked for. */
export function toCsv(
  lines: readonly (readonly (string | number | null | undefined)[])[],
  { separator = ",", byteOrderMark: mark = false }: CsvOptions = {},
): string {
  const text = lines.map((line) => line.map(csvField).join(separator)).join("\n");
  return mark ? `${byteOrderMark}${text}` : text;
}
