// The payroll-preparation workbook: the working-hours page asks for a week, the exports page
// for a month, both through this one request.
import { apiBlob } from "../api/client";

/** A named period ("week", "month", "year"), or a range of days "yyyy-MM-dd" ("custom"). */
export interface WorkbookPeriod {
  name?: string;
  from?: string;
  to?: string;
}

/** A named period alone, else the days that are set. */
export function periodQuery(period: WorkbookPeriod): string {
  const params = new URLSearchParams();
  if (period.name && period.name !== "custom") params.set("period", period.name);
  else {
    if (period.from) params.set("date_from", period.from);
    if (period.to) params.set("date_to", period.to);
  }
  return params.toString();
}

export async function fetchLohnWorkbook(period: WorkbookPeriod): Promise<{ blob: Blob; fileName: string }> {
  const answer = await apiBlob(`/timeclock/export/lohn?${periodQuery(period)}`);
  return { blob: answer.blob, fileName: answer.fileName ?? "lohn_vorbereitung.xlsx" };
}
