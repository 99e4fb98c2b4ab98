import { Star } from "lucide-react";
import { useI18n } from "../../core/i18n/I18nProvider";

const pill = "inline-flex items-center gap-1 rounded-full px-2 py-0.5 text-[11px] font-semibold leading-none";

/** Regulars from the third visit on. */
export const isRegular = (visitCount: number | undefined): boolean => (visitCount ?? 0) >= 3;

/**
 * A guest's standing: a star and the visit count from three visits on, "first visit" at none;
 * nothing between, or when the service does not count visits.
 */
export function StammkundeBadge({ visitCount }: { visitCount: number | undefined }) {
  const { t } = useI18n();
  if (visitCount === undefined) return null;
  if (isRegular(visitCount)) {
    return (
      <span className={`${pill} bg-violet-100 text-violet-700`} data-testid="regular-badge">
        <Star size={10} fill="currentColor" aria-hidden="true" />×{visitCount}
      </span>
    );
  }
  if (visitCount === 0) {
    return (
      <span
        className={`${pill} bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]`}
        data-testid="first-visit-badge"
      >
        {t("guests.firstVisit")}
      </span>
    );
  }
  return null;
}

/** A contact's tag; a no-show stands out in red. */
export function TagBadge({ tag }: { tag: string }) {
  const look = tag === "NO SHOW" ? "bg-red-100 text-red-700" : "bg-rose-100 text-rose-800";
  return <span className={`${pill} ${look}`}>{tag}</span>;
}
