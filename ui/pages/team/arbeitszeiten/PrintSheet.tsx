import { useEffect } from "react";
import { createPortal } from "react-dom";
import { dayText, type VenueClock } from "../../../core/format/venueClock";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { WorkingTimeRow } from "../api";
import { hhmm } from "../durations";
import { durationLabel, rowName, stamp, statusLabel, type FooterFigures, type NameBook } from "./rows";
import "./print.css";

interface Props {
  rows: readonly WorkingTimeRow[];
  names: NameBook;
  clock: VenueClock;
  venueName: string;
  weekNumber: number;
  from: string;
  to: string;
  totals: FooterFigures;
}

const cell = "border-b border-neutral-300 px-1.5 py-1 text-left align-top";

/**
 * The printed list: every shown row over as many pages as it takes (the heading repeats on each),
 * under the venue, the week and the totals. Hidden on screen; print.css shows only this sheet.
 */
export function PrintSheet({ rows, names, clock, venueName, weekNumber, from, to, totals }: Props) {
  const { t, locale } = useI18n();
  useEffect(() => {
    document.documentElement.classList.add("hours-printable");
    return () => document.documentElement.classList.remove("hours-printable");
  }, []);
  return createPortal(
    <div
      className="hours-print-sheet hidden bg-white font-sans text-[10pt] text-black print:block"
      data-testid="hours-print-sheet"
    >
      <header className="mb-3 flex items-end justify-between gap-4 border-b-2 border-black pb-2">
        <div>
          <p className="text-[9pt] text-neutral-600">{venueName}</p>
          <h1 className="text-[16pt] font-bold">{t("nav.arbeitszeiten")}</h1>
        </div>
        <p className="text-right">
          <strong>{t("week.calendarWeek", { number: weekNumber })}</strong>
          <br />
          {dayText(from, locale)} – {dayText(to, locale)}
        </p>
      </header>
      <table className="w-full border-collapse">
        <thead>
          <tr className="text-[8.5pt] text-neutral-600">
            <th className={cell}>{t("arbeitszeiten.colStaff")}</th>
            <th className={cell}>{t("arbeitszeiten.csvColumns.start")}</th>
            <th className={cell}>{t("arbeitszeiten.columns.end")}</th>
            <th className={cell}>{t("arbeitszeiten.filter.bereichLabel")}</th>
            <th className={cell}>{t("arbeitszeiten.columns.status")}</th>
            <th className={`${cell} text-right`}>{t("arbeitszeiten.columns.time")}</th>
            <th className={`${cell} text-right`}>{t("arbeitszeiten.columns.breakUnpaid")}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.id} className="break-inside-avoid" data-testid="print-row">
              <td className={cell}>{rowName(row, names)}</td>
              <td className={`${cell} whitespace-nowrap`}>{stamp(row, "start", clock)}</td>
              <td className={`${cell} whitespace-nowrap`}>{stamp(row, "end", clock)}</td>
              <td className={cell}>{row.arbeitsbereich || "—"}</td>
              <td className={cell}>{statusLabel(row.status, t)}</td>
              <td className={`${cell} text-right font-mono`}>{durationLabel(row)}</td>
              <td className={`${cell} text-right font-mono`}>
                {typeof row.break_minutes === "number" ? hhmm(row.break_minutes) : "—"}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <p className="mt-3 flex justify-end gap-6 border-t-2 border-black pt-2 font-semibold" data-testid="print-totals">
        <span>{t("arbeitszeiten.footer.shiftsCount", { count: totals.shifts })}</span>
        <span>
          {t("arbeitszeiten.footer.hours")} <span className="font-mono">{hhmm(totals.minutes)}</span>
        </span>
        <span>{t("arbeitszeiten.footer.staffCount", { count: totals.staff })}</span>
      </p>
    </div>,
    document.body,
  );
}
