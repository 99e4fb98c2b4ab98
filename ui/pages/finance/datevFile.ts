// The cash book's DATEV text as the file the tax adviser opens: UTF-8 with a byte-order mark, so
// that spreadsheet programs read the umlauts.
import { byteOrderMark } from "../../core/format/csv";
import { saveBlob } from "../../core/format/saveBlob";
import { datevFileName } from "./kassenbuch/datevPreview";

/** Saves the text; answers the file's size, or null when the save dialog was cancelled. */
export async function saveDatevText(text: string, from: string, to: string): Promise<number | null> {
  const blob = new Blob([byteOrderMark, text], { type: "text/csv;charset=utf-8;" });
  return (await saveBlob(blob, datevFileName(from, to))) ? blob.size : null;
}
