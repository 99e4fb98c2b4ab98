/**
 * The file name an answer proposes in its Content-Disposition header: the first `filename` or
 * `filename*` parameter, with an optional "UTF-8''" and opening quote skipped, percent-decoded.
 */
export function fileNameFromDisposition(header: string | null): string | undefined {
  if (!header) return undefined;
  const match = /filename\*?=(?:UTF-8'')?"?([^";]*)/i.exec(header);
  if (!match) return undefined;
  const raw = match[1] ?? "";
  try {
    return decodeURIComponent(raw);
  } catch {
    // Malformed percent-encoding: the name as sent is still the best proposal.
    return raw;
  }
}
