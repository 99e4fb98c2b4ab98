import { ChevronLeft, ChevronRight, FileSpreadsheet, Loader2 } from "lucide-react";
import { useState } from "react";
import { ApiError } from "../../../core/api/ApiError";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { fetchLohnWorkbook } from "../../../core/data/lohnWorkbook";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { monthGrid, shiftMonth } from "../../../core/format/calendarMonth";
import { formatDay } from "../../../core/format/fieldFormats";
import { excelFilter, saveBlob } from "../../../core/format/saveBlob";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { monthBefore, monthDays } from "./months";

/** The payroll-preparation workbook of one month: approved hours only, for the payroll office. */
export function LohnCard() {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const [month, setMonth] = useState(() => monthBefore(todayIn(zone)));
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState("");
  const days = monthDays(month);

  const download = async () => {
    setFailure("");
    setBusy(true);
    try {
      const file = await fetchLohnWorkbook(days);
      // A cancelled save dialog is no failure, and no success either.
      if (await saveBlob(file.blob, file.fileName, [excelFilter])) showToast(t("arbeitszeiten.toast.lohnExported"));
    } catch (error) {
      setFailure(error instanceof ApiError ? error.message : t("exporte.exportFailedGeneric"));
    } finally {
      setBusy(false);
    }
  };

  return (
    <article
      className="flex flex-col gap-4 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-5"
      data-testid="lohn-card"
    >
      <div className="flex items-start gap-3">
        <span className="rounded-[var(--radius-sm)] bg-[var(--coral-light)] p-2 text-[var(--coral-dark)]">
          <FileSpreadsheet size={20} aria-hidden="true" />
        </span>
        <div>
          <h2 className="text-base font-semibold">{t("exporte.lohnTitle")}</h2>
          <p className="text-sm text-[var(--text-secondary)]">{t("exporte.lohnDescription")}</p>
        </div>
      </div>
      <div className="flex flex-col gap-1 text-sm">
        <span className="font-medium text-[var(--text-secondary)]">{t("exporte.periodMonth")}</span>
        <div className="flex items-center gap-2">
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => setMonth((m) => shiftMonth(m, -1))}
            aria-label={t("field.previousMonth")}
          >
            <ChevronLeft size={16} />
          </button>
          <span className="min-w-36 text-center font-semibold" data-testid="lohn-month">
            {monthGrid(month, locale).title}
          </span>
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => setMonth((m) => shiftMonth(m, 1))}
            aria-label={t("field.nextMonth")}
          >
            <ChevronRight size={16} />
          </button>
        </div>
        <span className="text-xs text-[var(--text-muted)]" data-testid="lohn-range">
          {formatDay(days.from, locale)} – {formatDay(days.to, locale)}
        </span>
      </div>
      <div>
        <button
          type="button"
          className={buttonPrimary}
          onClick={() => void download()}
          disabled={busy}
          data-testid="lohn-export"
        >
          {busy ? (
            <>
              <Loader2 size={16} className="animate-spin" aria-hidden="true" /> {t("common.loading")}
            </>
          ) : (
            t("exporte.lohnButton")
          )}
        </button>
        {failure && (
          <p role="alert" className="mt-2 text-sm text-red-700">
            {failure}
          </p>
        )}
      </div>
    </article>
  );
}
