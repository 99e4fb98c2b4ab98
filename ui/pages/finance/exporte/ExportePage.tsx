import { useI18n } from "../../../core/i18n/I18nProvider";
import { LohnCard } from "./LohnCard";

/**
 * The files a venue hands to its tax adviser and payroll office. Only workbooks the service
 * really makes are offered; further cards come with their exports.
 */
export default function ExportePage() {
  const { t } = useI18n();
  return (
    <div className="flex flex-col gap-5" data-testid="exporte-page">
      <header>
        <h1 className="text-2xl font-bold">{t("nav.exporte")}</h1>
        <p className="text-sm text-[var(--text-secondary)]">{t("exporte.subtitle")}</p>
      </header>
      <div className="grid gap-4 md:grid-cols-2 xl:grid-cols-3">
        <LohnCard />
      </div>
    </div>
  );
}
