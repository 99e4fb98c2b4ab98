import QRCode from "qrcode";

/** The quiet zone the QR standard asks for around the symbol, in modules. */
export const quietZoneModules = 4;

export interface QrMatrix {
  size: number;
  /** Row by row, true for a dark module. */
  dark: (row: number, column: number) => boolean;
  errorCorrection: "L" | "M" | "Q" | "H";
}

const levels = ["L", "M", "Q", "H"] as const;

// The library refuses a level whose data does not fit the version asked for.
function atVersion(text: string, level: QrMatrix["errorCorrection"], version: number) {
  try {
    return QRCode.create(text, { errorCorrectionLevel: level, version });
  } catch {
    return undefined;
  }
}

/**
 * The symbol for a text: the smallest version at level L, then the strongest error correction
 * that still fits that version, so a scuffed print still scans without a denser code.
 */
export function qrMatrix(text: string): QrMatrix {
  const base = QRCode.create(text, { errorCorrectionLevel: "L" });
  let chosen = base;
  let level: QrMatrix["errorCorrection"] = "L";
  for (const next of levels.slice(1)) {
    const candidate = atVersion(text, next, base.version);
    if (!candidate) break;
    chosen = candidate;
    level = next;
  }
  const { size, data } = chosen.modules;
  return { size, dark: (row, column) => Boolean(data[row * size + column]), errorCorrection: level };
}

/** One SVG path of every dark module, offset by the quiet zone. */
export function qrPath(matrix: QrMatrix): string {
  const parts: string[] = [];
  for (let row = 0; row < matrix.size; row++) {
    for (let column = 0; column < matrix.size; column++) {
      if (matrix.dark(row, column)) parts.push(`M${column + quietZoneModules} ${row + quietZoneModules}h1v1h-1z`);
    }
  }
  return parts.join("");
}
