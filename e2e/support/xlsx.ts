import { inflateRawSync } from "node:zlib";

// Just enough of the XLSX format to read back what the service wrote: the zip's entries, the
// shared strings and each sheet's cells, by the sheet's name.

export type CellValue = string | number;

function unzip(file: Buffer): Map<string, Buffer> {
  const end = file.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  if (end < 0) throw new Error("not a zip file");
  const count = file.readUInt16LE(end + 10);
  let at = file.readUInt32LE(end + 16);
  const entries = new Map<string, Buffer>();
  for (let i = 0; i < count; i++) {
    const method = file.readUInt16LE(at + 10);
    const size = file.readUInt32LE(at + 20);
    const nameLength = file.readUInt16LE(at + 28);
    const skip = file.readUInt16LE(at + 30) + file.readUInt16LE(at + 32);
    const local = file.readUInt32LE(at + 42);
    const name = file.toString("utf8", at + 46, at + 46 + nameLength);
    const start = local + 30 + file.readUInt16LE(local + 26) + file.readUInt16LE(local + 28);
    const data = file.subarray(start, start + size);
    entries.set(name, method === 8 ? inflateRawSync(data) : data);
    at += 46 + nameLength + skip;
  }
  return entries;
}

const entities: Record<string, string> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const text = (xml: string) =>
  [...xml.matchAll(/<t[^>]*>([^<]*)<\/t>/g)]
    .map((m) => m[1]!)
    .join("")
    .replace(/&(amp|lt|gt|quot|apos);/g, (_, name: string) => entities[name]!);

function column(ref: string): number {
  let n = 0;
  for (const letter of ref.replace(/\d+$/, "")) n = n * 26 + letter.charCodeAt(0) - 64;
  return n - 1;
}

/** The workbook's sheets by name, each as rows of cells (strings, or numbers as stored). */
export function readWorkbook(file: Buffer): Map<string, CellValue[][]> {
  const entries = unzip(file);
  const read = (name: string) => entries.get(name)?.toString("utf8") ?? "";
  const shared = [...read("xl/sharedStrings.xml").matchAll(/<si>([\s\S]*?)<\/si>/g)].map((m) => text(m[1]!));
  const targets = new Map(
    [...read("xl/_rels/workbook.xml.rels").matchAll(/<Relationship [^>]*?Id="([^"]+)"[^>]*?Target="([^"]+)"/g)].map(
      (m) => [m[1]!, m[2]!.replace(/^\/?(xl\/)?/, "xl/")],
    ),
  );
  const sheets = new Map<string, CellValue[][]>();
  for (const [, name, id] of read("xl/workbook.xml").matchAll(/<sheet [^>]*?name="([^"]+)"[^>]*?r:id="([^"]+)"/g)) {
    const rows: CellValue[][] = [];
    for (const [, body] of read(targets.get(id!)!).matchAll(/<row[^>]*>([\s\S]*?)<\/row>/g)) {
      const row: CellValue[] = [];
      for (const [, attributes, inner] of body!.matchAll(/<c ([^>]*?)(?:\/>|>([\s\S]*?)<\/c>)/g)) {
        const ref = /r="([A-Z]+\d+)"/.exec(attributes!)![1]!;
        const type = /t="(\w+)"/.exec(attributes!)?.[1];
        const value = /<v>([^<]*)<\/v>/.exec(inner ?? "")?.[1];
        row[column(ref)] =
          type === "s"
            ? shared[Number(value)]!
            : type === "inlineStr"
              ? text(inner ?? "")
              : type === "str"
                ? (value ?? "")
                : value === undefined
                  ? ""
                  : Number(value);
      }
      rows.push(row);
    }
    sheets.set(name!, rows);
  }
  return sheets;
}
