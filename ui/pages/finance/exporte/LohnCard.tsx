import { ChevronLeft, ChevronRight, FileSpreadsheet } from "lucide-react";
import { useState } from "react";
import { buttonSecondary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { fetchLohnWorkbook } from "../../../core/data/lohnWorkbook";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { monthGrid, shiftMonth } from "../../../core/format/calendarMonth";
import { formatDay } from "../../../core/format/fieldFormats";
import { excelFilter, saveBlob } from "../../../core/format/saveBlob";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useExportFile } from "../queries";
import { ExportCard } from "./ExportCard";
import type { LastExport } from "./lastExports";
import { monthBefore, monthDays } from "./months";

/** The payroll-preparation workbook of one month: approved hours only, for the payroll office. */
export function LohnCard({ last }: { last: LastExport | null | undefined }) {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const [month, setMonth] = useState(() => monthBefore(todayIn(zone)));
  const exporting = useExportFile(t("exporte.exportFailedGeneric"));
  const days = monthDays(month);

  const run = () =>
    exporting.mutate(async () => {
      const file = await fetchLohnWorkbook(days);
      // A cancelled save dialog is no failure, and no success either.
      if (!(await saveBlob(file.blob, file.fileName, [excelFilter]))) return null;
      showToast(t("arbeitszeiten.toast.lohnExported"));
      return file.blob.size;
    });

  return (
    <ExportCard
      testId="lohn-card"
      icon={FileSpreadsheet}
      title={t("exporte.lohnTitle")}
      description={t("exporte.lohnDescription")}
      last={last}
      size={exporting.data}
      button={t("exporte.lohnButton")}
      busyText={t("common.loading")}
      busy={exporting.isPending}
      onRun={run}
      failure={exporting.errorText}
    >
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
    </ExportCard>
  );
}
