// The exports page's workbooks: where each is asked for, the name it is saved under when the
// service sends none, and the period a card asks for.
import type { ApiFamily } from "../../../core/api/base";
import type { WorkbookPeriod } from "../../../core/data/lohnWorkbook";
import type { MessageKey } from "../../../core/i18n/keys";
import { monthDays } from "./months";

export type PeriodName = "week" | "month" | "year" | "custom";

export interface Workbook {
  /** The export type the service records its last export under. */
  type: string;
  path: string;
  family?: ApiFamily;
  title: MessageKey;
  description: MessageKey;
  button: MessageKey;
  /** The name to save under when the service sends none. */
  fallbackName: (period: WorkbookPeriod) => string;
  highlighted?: boolean;
}

/** The stock-movement book's own name: both dates when both are given, else the period, else "alle". */
export function movementsFileName(period: WorkbookPeriod): string {
  const custom = !period.name || period.name === "custom";
  const part = custom ? (period.from && period.to ? `${period.from}_${period.to}` : "alle") : period.name;
  return `warenbewegungen_${part}.xlsx`;
}

export const workbooks: Workbook[] = [
  {
    type: "warenbewegungen",
    path: "/inventory/movements/export",
    title: "exporte.warenbewegungenTitle",
    description: "exporte.warenbewegungenDescription",
    button: "exporte.warenbewegungenButton",
    fallbackName: movementsFileName,
  },
  {
    type: "bestellungen",
    path: "/orders/export",
    family: "fb",
    title: "exporte.bestellungenTitle",
    description: "exporte.bestellungenDescription",
    button: "exporte.bestellungenButton",
    fallbackName: () => "bestellungen_umsatz.xlsx",
  },
  {
    type: "schwundbuch",
    path: "/inventory/schwund/export",
    title: "exporte.schwundbuchTitle",
    description: "exporte.schwundbuchDescription",
    button: "exporte.schwundbuchButton",
    fallbackName: () => "schwundbuch.xlsx",
  },
  {
    type: "voller_bericht",
    path: "/reports/venue/export",
    title: "exporte.vollerBerichtTitle",
    description: "exporte.vollerBerichtContents",
    button: "exporte.vollerBerichtButton",
    fallbackName: () => "bericht.xlsx",
    highlighted: true,
  },
];

/** The current month's first and last day: where a custom period starts. */
export const currentMonth = (today: string) => monthDays(today.slice(0, 7));

/** A file's size as a reader takes it in: bytes below 1 KB, then KB, then MB, with one decimal. */
export function fileSize(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
}
