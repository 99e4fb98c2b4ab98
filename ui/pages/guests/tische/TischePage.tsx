import { BackendUnavailable } from "../../../core/components/BackendUnavailable";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { ResSubNav } from "../ResSubNav";
import { useAreas } from "../areaQueries";
import { AreaSection, PlaceholderTiles } from "./AreaSection";

/** The venue's areas with their tables: add tables, edit name and seats, switch online booking. */
export default function TischePage() {
  const { t } = useI18n();
  const areas = useAreas();
  return (
    <div className="flex flex-col gap-5" data-testid="tische-page">
      <ResSubNav />
      <h1 className="font-[var(--font-display)] text-2xl font-bold">{t("tische.title")}</h1>
      {areas.isPending ? (
        <PlaceholderTiles count={8} />
      ) : areas.isError ? (
        <BackendUnavailable what={t("tische.title")} />
      ) : (
        areas.data.map((area) => <AreaSection key={area.id} area={area} />)
      )}
    </div>
  );
}
