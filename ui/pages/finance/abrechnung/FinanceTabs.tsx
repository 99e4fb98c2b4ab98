import { Link } from "react-router";
import { features } from "../../../core/shell/features";
import { useI18n } from "../../../core/i18n/I18nProvider";

const segment = "rounded-[var(--radius-sm)] px-3 py-1.5 text-sm font-medium";

/** Daily settlement, and the cash book beside it when this build has one. */
export function FinanceTabs() {
  const { t } = useI18n();
  return (
    <nav className="inline-flex gap-1 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-1">
      <span className={`${segment} bg-[var(--coral)] text-white`} aria-current="page">
        {t("abrechnung.tabDaily")}
      </span>
      {features.kassenbuch && (
        <Link to="/dashboard/kassenbuch" className={`${segment} hover:bg-[var(--bg-card-hover)]`}>
          {t("nav.kassenbuch")}
        </Link>
      )}
    </nav>
  );
}
