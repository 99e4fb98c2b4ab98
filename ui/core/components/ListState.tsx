import type { ReactNode } from "react";
import { ApiError } from "../api/ApiError";
import { useI18n } from "../i18n/I18nProvider";
import type { TFunction } from "../i18n/keys";
import { BackendUnavailable } from "./BackendUnavailable";
import { EmptyState } from "./EmptyState";
import { errorStateMessage } from "./errorStateMessage";

export interface ListQuery {
  isLoading: boolean;
  error: unknown;
}

interface Props {
  query: ListQuery;
  /** The heading of the failure notice ("Korrekturen konnten nicht geladen werden."). */
  failedTitle?: string;
  /** Shown instead of the children when the list is empty. */
  empty?: { title: string; subtitle?: string };
  /** What shows while loading; a line of text unless the caller has a placeholder of its own. */
  loading?: ReactNode;
  children: ReactNode;
}

/** The reason for a failed read: the service's own words where it gave some, else ours for the kind of failure. */
export function failureDetail(error: unknown, t: TFunction): string {
  const words = error instanceof ApiError && error.status !== 401 && error.status !== 403 ? error.message : "";
  if (words && !/^Fehler \d+$/.test(words)) return words;
  const { key, status } = errorStateMessage(error);
  return t(key, { status });
}

/** Loading, a failure (never an empty list), empty, or the list. */
export function ListState({ query, failedTitle, empty, loading, children }: Props) {
  const { t } = useI18n();
  if (query.isLoading)
    return loading ?? <p className="py-8 text-center text-sm text-[var(--text-muted)]">{t("common.loading")}</p>;
  if (query.error) {
    return <BackendUnavailable title={failedTitle ?? t("state.errorTitle")} detail={failureDetail(query.error, t)} />;
  }
  if (empty) return <EmptyState message={empty.title} subtext={empty.subtitle} />;
  return <>{children}</>;
}
