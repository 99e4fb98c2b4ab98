import { FileSpreadsheet } from "lucide-react";
import { useState } from "react";
import { showToast } from "../../../core/components/toasts";
import { periodQuery } from "../../../core/data/lohnWorkbook";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { excelFilter, saveBlob } from "../../../core/format/saveBlob";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { fetchWorkbook } from "../api";
import { useExportFile } from "../queries";
import { ExportCard } from "./ExportCard";
import type { LastExport } from "./lastExports";
import { PeriodChoice } from "./PeriodChoice";
import { currentMonth, type PeriodName, type Workbook } from "./workbooks";

/** One workbook for a chosen period, with its own busy state and error line. */
export function WorkbookCard({ workbook, last }: { workbook: Workbook; last: LastExport | null | undefined }) {
  const { t } = useI18n();
  const zone = useVenueZone();
  const [name, setName] = useState<PeriodName>("month");
  const [from, setFrom] = useState<string | null>(() => currentMonth(todayIn(zone)).from);
  const [to, setTo] = useState<string | null>(() => currentMonth(todayIn(zone)).to);
  const exporting = useExportFile(t("exporte.exportFailedGeneric"));
  const testId = `workbook-${workbook.type}`;

  const run = () =>
    exporting.mutate(async () => {
      const period = { name, from: from ?? "", to: to ?? "" };
      const file = await fetchWorkbook(workbook.path, periodQuery(period), workbook.family);
      // A cancelled save dialog is no failure, and no success either.
      if (!(await saveBlob(file.blob, file.fileName ?? workbook.fallbackName(period), [excelFilter]))) return null;
      showToast(t(workbook.title));
      return file.blob.size;
    });

  return (
    <ExportCard
      testId={testId}
      icon={FileSpreadsheet}
      title={t(workbook.title)}
      description={t(workbook.description)}
      highlighted={workbook.highlighted}
      last={last}
      size={exporting.data}
      button={t(workbook.button)}
      busyText={workbook.highlighted ? t("exporte.creating") : t("common.loading")}
      busy={exporting.isPending}
      onRun={run}
      failure={exporting.errorText}
    >
      <PeriodChoice testId={testId} name={name} onName={setName} from={from} to={to} onFrom={setFrom} onTo={setTo} />
    </ExportCard>
  );
}
