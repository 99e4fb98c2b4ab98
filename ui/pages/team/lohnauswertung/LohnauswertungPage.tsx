import { AlertTriangle, ChevronDown, ChevronLeft, ChevronRight, Download } from "lucide-react";
import { Fragment, useMemo, useState } from "react";
import { ApiError } from "../../../core/api/ApiError";
import { Avatar } from "../../../core/components/Avatar";
import { buttonSecondary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { fetchLohnWorkbook } from "../../../core/data/lohnWorkbook";
import { shiftMonth } from "../../../core/format/calendarMonth";
import { toCsv } from "../../../core/format/csv";
import { formatEuros } from "../../../core/format/money";
import { excelFilter, saveBlob } from "../../../core/format/saveBlob";
import { todayIn } from "../../../core/format/zonedTime";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { ContractBadge } from "./ContractBadge";
import { PayrollFigures } from "./PayrollFigures";
import { SummaryDialog } from "./SummaryDialog";
import {
  NET_SHARE,
  TAX_SHARE,
  figuresOf,
  fileLabel,
  initialSort,
  nextPayrollSort,
  overMinijobLimit,
  payrollCsvLines,
  plainCsvLines,
  sortPayroll,
  totalsOf,
  type PayrollRow,
  type PayrollSortColumn,
} from "./payroll";
import { monthLabel, monthSpan } from "./monthText";
import { usePayrollMonth } from "./usePayrollMonth";

const oneDecimal = (n: number) => n.toLocaleString("de-DE", { maximumFractionDigits: 1 });
const euro = (n: number) => `${formatEuros(n)} €`;

export default function LohnauswertungPage() {
  const { t, locale } = useI18n();
  const current = todayIn(useVenueZone()).slice(0, 7);
  const [offset, setOffset] = useState(0);
  const [sort, setSort] = useState(initialSort);
  const [expanded, setExpanded] = useState<string | null>(null);
  const [summary, setSummary] = useState(false);
  const month = shiftMonth(current, offset);
  const shown = usePayrollMonth(month);
  const before = usePayrollMonth(shiftMonth(month, -1));

  const rows = useMemo(() => sortPayroll(shown.rows ?? [], sort), [shown.rows, sort]);
  const totals = totalsOf(rows);
  const figures = figuresOf(shown.evaluation, rows);
  const previous = before.rows ? figuresOf(before.evaluation, before.rows) : undefined;
  const limit = shown.evaluation?.minijob_limit_eur;

  const save = async (lines: string[][], separator: string, name: string, toast: string) => {
    const blob = new Blob([toCsv(lines, { separator, byteOrderMark: true })], { type: "text/csv;charset=utf-8;" });
    if (await saveBlob(blob, `${name}_${fileLabel(monthLabel(month, "de"))}.csv`)) showToast(toast);
  };
  const workbook = async () => {
    try {
      const { from, to } = monthSpan(month);
      const file = await fetchLohnWorkbook({ from, to });
      if (await saveBlob(file.blob, file.fileName, [excelFilter])) showToast(t("arbeitszeiten.toast.lohnExported"));
    } catch (error) {
      showToast(error instanceof ApiError ? error.message : t("arbeitszeiten.toast.exportFailed"), { tone: "error" });
    }
  };

  const sortHeader = (column: PayrollSortColumn, label: string, align = "text-left") => {
    const active = sort.column === column;
    return (
      <th className={`px-3 py-2 font-medium ${align}`}>
        <button type="button" onClick={() => setSort(nextPayrollSort(sort, column))}>
          {label}{" "}
          <span className={active ? "text-[var(--coral)]" : "text-[var(--text-muted)]"}>
            {active ? (sort.descending ? "↓" : "↑") : "↕"}
          </span>
        </button>
      </th>
    );
  };

  const state = shown.loading
    ? t("lohnauswertung.loading")
    : shown.failed
      ? t("lohnauswertung.loadError")
      : rows.length === 0
        ? t("lohnauswertung.noData")
        : null;

  return (
    <div className="flex flex-col gap-4" data-testid="lohnauswertung-page">
      <div className="flex flex-wrap items-center gap-2">
        <button
          type="button"
          className={buttonSecondary}
          aria-label={t("field.previousMonth")}
          onClick={() => setOffset(offset - 1)}
        >
          <ChevronLeft size={16} />
        </button>
        <div className="min-w-[180px] text-center">
          <p className="font-semibold" data-testid="payroll-month-title">
            {monthLabel(month, locale)}
          </p>
          <p className="text-xs text-[var(--text-muted)]">{monthSpan(month).text}</p>
        </div>
        <button
          type="button"
          className={buttonSecondary}
          aria-label={t("field.nextMonth")}
          onClick={() => setOffset(offset + 1)}
        >
          <ChevronRight size={16} />
        </button>
        {offset !== 0 && (
          <button type="button" className={buttonSecondary} onClick={() => setOffset(0)}>
            {t("einstellungen.currentBadge")}
          </button>
        )}
        <div className="ml-auto flex flex-wrap gap-2">
          <button
            type="button"
            className={buttonSecondary}
            onClick={() =>
              void save(payrollCsvLines(rows), ";", "Lohn-Rohdaten", t("lohnauswertung.exportPayrollToast"))
            }
          >
            <Download size={14} /> {t("lohnauswertung.exportPayrollLabel")}
          </button>
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => void save(plainCsvLines(rows), ",", "Lohnauswertung", t("lohnauswertung.exportCsvToast"))}
          >
            <Download size={14} /> {t("lohnauswertung.exportCsvLabel")}
          </button>
          <button type="button" className={buttonSecondary} onClick={() => void workbook()}>
            <Download size={14} /> {t("arbeitszeiten.export.lohn")}
          </button>
        </div>
      </div>
      <PayrollFigures current={figures} previous={previous} />
      <section className="min-w-0 overflow-x-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]">
        {state ? (
          <p
            role={shown.failed ? "alert" : undefined}
            className={`py-10 text-center text-sm ${shown.failed ? "text-[var(--status-danger)]" : "text-[var(--text-muted)]"}`}
          >
            {state}
          </p>
        ) : (
          <table className="w-full text-sm">
            <thead className="text-[var(--text-secondary)]">
              <tr className="border-b border-[var(--border)]">
                {sortHeader("name", t("lohnauswertung.staffLabel"))}
                <th className="px-3 py-2 text-left font-medium">{t("lohnauswertung.colArea")}</th>
                {sortHeader("hours", t("lohnauswertung.colHours"), "text-right")}
                <th className="px-3 py-2 text-right font-medium">{t("lohnauswertung.colHourlyRate")}</th>
                <th className="px-3 py-2 text-right font-medium">{t("lohnauswertung.colShifts")}</th>
                {sortHeader("gross", t("lohnauswertung.subGross"), "text-right")}
                <th className="w-8" />
              </tr>
            </thead>
            <tbody>
              {rows.map((row, index) => {
                const key = `${row.staff_id}-${index}`;
                return (
                  <Fragment key={key}>
                    <PayrollLine
                      row={row}
                      limit={limit}
                      open={expanded === key}
                      onToggle={() => setExpanded(expanded === key ? null : key)}
                    />
                    {expanded === key && <Estimates row={row} />}
                  </Fragment>
                );
              })}
            </tbody>
          </table>
        )}
      </section>
      <div
        className="flex flex-wrap items-center gap-3 self-center rounded-full border border-[var(--border)] bg-[var(--bg-card)] px-5 py-2 text-sm"
        data-testid="payroll-footer"
      >
        <strong>{t("mitarbeiter.statTotal")}</strong>
        <span>{t("mitarbeiter.hoursValue", { hours: oneDecimal(totals.hours) })}</span>
        <span className="font-semibold">{euro(totals.gross)}</span>
        <span>{t("veranstaltungen.staffCount", { count: totals.count })}</span>
        <button type="button" aria-label={t("lohnauswertung.summaryTitle")} onClick={() => setSummary(true)}>
          ···
        </button>
      </div>
      {summary && <SummaryDialog rows={rows} onClose={() => setSummary(false)} />}
    </div>
  );
}

function PayrollLine({
  row,
  limit,
  open,
  onToggle,
}: {
  row: PayrollRow;
  limit: number | undefined;
  open: boolean;
  onToggle: () => void;
}) {
  const { t } = useI18n();
  return (
    <tr
      className="cursor-pointer border-b border-[var(--border)] hover:bg-[var(--bg-card-hover)]"
      onClick={onToggle}
      data-testid="payroll-row"
      aria-expanded={open}
    >
      <td className="px-3 py-2">
        <span className="flex items-center gap-2">
          <Avatar name={row.name} size={28} />
          <span className="font-medium">{row.name}</span>
          {overMinijobLimit(row, limit) && (
            <span
              title={t("lohnauswertung.minijobLimitExceeded")}
              aria-label={t("lohnauswertung.minijobLimitExceeded")}
              className="text-[var(--status-warning)]"
            >
              <AlertTriangle size={14} />
            </span>
          )}
          <ContractBadge contract={row.contract} />
        </span>
      </td>
      <td className="px-3 py-2">{row.area}</td>
      <td className="px-3 py-2 text-right tabular-nums">{oneDecimal(row.hours)}</td>
      <td className="px-3 py-2 text-right tabular-nums">
        {euro(row.hourly_rate)}
        {row.rate_is_default && (
          <span
            title={t("lohnauswertung.defaultRateTooltip")}
            className="ml-1 inline-block align-middle text-[var(--status-warning)]"
          >
            <AlertTriangle size={12} />
          </span>
        )}
      </td>
      <td className="px-3 py-2 text-right tabular-nums">{row.shifts}</td>
      <td className={`px-3 py-2 text-right font-semibold tabular-nums ${row.gross > 0 ? "text-[var(--coral)]" : ""}`}>
        {euro(row.gross)}
      </td>
      <td className="px-2">
        <ChevronDown size={14} className={open ? "rotate-180" : ""} />
      </td>
    </tr>
  );
}

function Estimates({ row }: { row: PayrollRow }) {
  const { t } = useI18n();
  return (
    <tr className="border-b border-[var(--border)] bg-[var(--bg-card-hover)]">
      <td colSpan={7} className="px-5 py-3 text-sm">
        <div className="flex flex-wrap gap-8">
          <span>
            {t("lohnauswertung.netPayEstimate")}: <strong>~{euro(row.gross * NET_SHARE)}</strong>
          </span>
          <span>
            {t("lohnauswertung.taxEstimateLabel")}: <strong>~{euro(row.gross * TAX_SHARE)}</strong>
          </span>
        </div>
        <p className="mt-2 text-xs text-[var(--text-muted)]">{t("lohnauswertung.estimateDisclaimer")}</p>
      </td>
    </tr>
  );
}
