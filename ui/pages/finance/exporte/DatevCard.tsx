import { FileText } from "lucide-react";
import { useState } from "react";
import { showToast } from "../../../core/components/toasts";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { fetchDatevText } from "../api";
import { saveDatevText } from "../datevFile";
import { useExportFile } from "../queries";
import { ExportCard } from "./ExportCard";
import type { LastExport } from "./lastExports";
import { DateRange } from "./PeriodChoice";
import { currentMonth } from "./workbooks";

/** The cash book's DATEV text for the tax adviser, for two days of the user's choice. */
export function DatevCard({ last }: { last: LastExport | null | undefined }) {
  const { t } = useI18n();
  const zone = useVenueZone();
  const [from, setFrom] = useState<string | null>(() => currentMonth(todayIn(zone)).from);
  const [to, setTo] = useState<string | null>(() => currentMonth(todayIn(zone)).to);
  const exporting = useExportFile(t("exporte.exportFailedGeneric"));

  const run = () => {
    if (!from || !to) return;
    exporting.mutate(async () => {
      const size = await saveDatevText(await fetchDatevText(from, to), from, to);
      if (size !== null) showToast(t("exporte.datevTitle"));
      return size;
    });
  };

  return (
    <ExportCard
      testId="export-datev"
      icon={FileText}
      title={t("exporte.datevTitle")}
      description={t("exporte.datevDescription")}
      last={last}
      size={exporting.data}
      button={t("exporte.datevButton")}
      busyText={t("common.loading")}
      busy={exporting.isPending || !from || !to}
      onRun={run}
      failure={exporting.errorText}
    >
      <DateRange testId="export-datev" from={from} to={to} onFrom={setFrom} onTo={setTo} />
    </ExportCard>
  );
}
