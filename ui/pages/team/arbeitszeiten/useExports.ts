import { ApiError } from "../../../core/api/ApiError";
import { showToast } from "../../../core/components/toasts";
import { fetchLohnWorkbook } from "../../../core/data/lohnWorkbook";
import { toCsv } from "../../../core/format/csv";
import { toDay } from "../../../core/format/dates";
import { excelFilter, saveBlob } from "../../../core/format/saveBlob";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { WorkingTimeRow } from "../api";
import { csvLines, statusLabel, type NameBook } from "./rows";

/** The three exports of the working-hours list. A toast follows only a file that was written. */
export function useExports(
  weekStart: Date,
  weekEnd: Date,
  rows: readonly WorkingTimeRow[],
  names: NameBook,
  zone: string,
) {
  const { t } = useI18n();
  const toast = (message: string) => showToast(message);
  const failed = (error: unknown) =>
    showToast(error instanceof ApiError ? error.message : t("arbeitszeiten.toast.exportFailed"), { tone: "error" });

  // For a spreadsheet: ";" between fields and the byte-order mark, as German Excel expects.
  const csv = async () => {
    const header = [
      t("arbeitszeiten.columns.firstName"),
      t("arbeitszeiten.columns.lastName"),
      t("arbeitszeiten.csvColumns.start"),
      t("arbeitszeiten.columns.end"),
      t("arbeitszeiten.filter.bereichLabel"),
      t("arbeitszeiten.columns.status"),
      t("arbeitszeiten.colHours"),
    ];
    try {
      const lines = csvLines(rows, header, names, zone, (row) => statusLabel(row.status, t));
      const blob = new Blob([toCsv(lines, { separator: ";", byteOrderMark: true })], {
        type: "text/csv;charset=utf-8",
      });
      if (await saveBlob(blob, `arbeitszeiten-${toDay(weekStart)}.csv`)) toast(t("arbeitszeiten.toast.csvStarted"));
    } catch (error) {
      failed(error);
    }
  };

  const lohn = async () => {
    try {
      const file = await fetchLohnWorkbook({ from: toDay(weekStart), to: toDay(weekEnd) });
      if (await saveBlob(file.blob, file.fileName, [excelFilter])) toast(t("arbeitszeiten.toast.lohnExported"));
    } catch (error) {
      failed(error);
    }
  };

  const pdf = () => {
    // Prints the list's own sheet (PrintSheet); inside the desktop host this opens the host's print dialog.
    window.print();
    toast(t("arbeitszeiten.toast.pdfOpened"));
  };

  return { csv, lohn, pdf };
}
