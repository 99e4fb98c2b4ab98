import { BookOpen, Sheet } from "lucide-react";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useLastExports } from "../queries";
import { AnnouncedCard } from "./AnnouncedCard";
import { DatevCard } from "./DatevCard";
import { LohnCard } from "./LohnCard";
import { monthBefore, monthDays } from "./months";
import { WorkbookCard } from "./WorkbookCard";
import { currentMonth, workbooks } from "./workbooks";

/** The files a venue hands to its tax adviser, payroll office and partners, with when each was last made. */
export default function ExportePage() {
  const { t } = useI18n();
  const today = todayIn(useVenueZone());
  const exports = useLastExports();
  // Unknown (not yet read, or not readable for this role) shows no line rather than "never".
  const lastOf = (type: string) => (exports.data ? (exports.data.get(type) ?? null) : undefined);
  return (
    <div className="flex flex-col gap-5" data-testid="exporte-page">
      <header>
        <h1 className="text-2xl font-bold">{t("nav.exporte")}</h1>
        <p className="text-sm text-[var(--text-secondary)]">{t("exporte.subtitle")}</p>
      </header>
      <div className="grid gap-4 md:grid-cols-2 xl:grid-cols-3">
        <DatevCard last={lastOf("datev")} />
        <AnnouncedCard
          testId="export-csv"
          icon={Sheet}
          title="exporte.csvTitle"
          description="exporte.csvDescription"
          button="exporte.csvTitle"
          range={monthDays(monthBefore(today))}
        />
        <AnnouncedCard
          testId="export-kassenbuch-pdf"
          icon={BookOpen}
          title="exporte.kassenbuchPdfTitle"
          description="exporte.kassenbuchPdfDescription"
          button="exporte.kassenbuchPdfButton"
          range={currentMonth(today)}
        />
        <LohnCard last={lastOf("lohn")} />
        {workbooks.map((workbook) => (
          <WorkbookCard key={workbook.type} workbook={workbook} last={lastOf(workbook.type)} />
        ))}
      </div>
    </div>
  );
}
