import { AlertTriangle, RefreshCw, WifiOff } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { errorStateMessage } from "./errorStateMessage";

interface Props {
  error: unknown;
  onRetry?: () => void;
  retrying?: boolean;
  title?: string;
  variant?: "block" | "inline";
}

export function ErrorState({ error, onRetry, retrying = false, title, variant = "block" }: Props) {
  const { t } = useI18n();
  const { key, status, offline } = errorStateMessage(error);
  const heading = title ?? t("state.errorTitle");
  const message = t(key, { status });
  const Icon = offline ? WifiOff : AlertTriangle;
  const button = onRetry && (
    <button
      type="button"
      onClick={onRetry}
      disabled={retrying}
      className="inline-flex items-center gap-1.5 rounded-[var(--radius-sm)] border border-[var(--border-strong)] px-3 py-1.5 text-sm font-medium hover:bg-[var(--bg-card-hover)] disabled:opacity-60"
    >
      {retrying && <RefreshCw size={14} className="animate-spin" />}
      {retrying ? t("state.retrying") : t("common.retry")}
    </button>
  );

  if (variant === "inline") {
    return (
      <div role="alert" className="flex flex-wrap items-center gap-2 text-sm text-[var(--status-danger)]">
        <Icon size={16} />
        <span>
          <strong>{heading}</strong> · {message}
        </span>
        {button}
      </div>
    );
  }
  return (
    <div role="alert" className="flex flex-col items-center gap-3 px-6 py-12 text-center">
      <Icon size={32} className="text-[var(--status-danger)]" />
      <h3 className="text-base font-semibold">{heading}</h3>
      <p className="max-w-md text-sm text-[var(--text-secondary)]">{message}</p>
      {button}
    </div>
  );
}
