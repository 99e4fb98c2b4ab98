import type { UseQueryResult } from "@tanstack/react-query";
import { AlertTriangle } from "lucide-react";
import type { ReactNode } from "react";
import { EmptyState } from "../../../core/components/EmptyState";
import { useI18n } from "../../../core/i18n/I18nProvider";

interface Props {
  query: Pick<UseQueryResult<unknown>, "isLoading" | "error">;
  loadError: string;
  unknownError: string;
  empty?: { title: string; subtitle?: string };
  children: ReactNode;
}

/** Loading, a failure in the service's words (never an empty list), empty, or the list. */
export function ListState({ query, loadError, unknownError, empty, children }: Props) {
  const { t } = useI18n();
  if (query.isLoading)
    return <p className="py-8 text-center text-sm text-[var(--text-muted)]">{t("common.loading")}</p>;
  if (query.error) {
    return (
      <div
        role="alert"
        className="flex items-start gap-3 rounded-[var(--radius-md)] border border-amber-300 bg-amber-50 p-4 text-amber-800"
      >
        <AlertTriangle size={20} className="mt-0.5 shrink-0" />
        <div>
          <p className="font-semibold">{loadError}</p>
          <p className="text-sm">{query.error.message || unknownError}</p>
        </div>
      </div>
    );
  }
  if (empty) return <EmptyState message={empty.title} subtext={empty.subtitle} />;
  return <>{children}</>;
}
