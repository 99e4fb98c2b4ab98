/** The export text's header and first five rows, split at every ";" (quoted fields are not parsed). */
export function datevPreview(text: string): { header: string[]; rows: string[][] } {
  const lines = text.trim().split(/\r?\n/).slice(0, 6);
  const [header = "", ...rows] = lines;
  return { header: header.split(";"), rows: rows.map((line) => line.split(";")) };
}

export const datevFileName = (from: string, to: string) => `Kassenbuch_DATEV_${from}_${to}.csv`;
