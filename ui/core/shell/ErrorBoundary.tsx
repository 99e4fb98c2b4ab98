import { Component, type ErrorInfo, type ReactNode } from "react";
import { AlertTriangle } from "lucide-react";
import { telemetry } from "../session/telemetry";
import { useI18n } from "../i18n/I18nProvider";

interface Props {
  children: ReactNode;
  boundary: "root" | "page";
}

interface State {
  error: unknown;
}

/** A rendering failure replaces the content with a way out; the shell around a page keeps working. */
export class ErrorBoundary extends Component<Props, State> {
  state: State = { error: null };

  static getDerivedStateFromError(error: unknown): State {
    return { error: error ?? new Error("render failed") };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("[ErrorBoundary]", error, info.componentStack);
    telemetry.captureError(error, { boundary: this.props.boundary });
  }

  render() {
    if (this.state.error === null) return this.props.children;
    return <ErrorFallback onRetry={() => this.setState({ error: null })} />;
  }
}

function ErrorFallback({ onRetry }: { onRetry: () => void }) {
  const { t } = useI18n();
  return (
    <div role="alert" className="flex flex-col items-center gap-3 px-6 py-16 text-center">
      <AlertTriangle size={36} className="text-[var(--status-danger)]" />
      <h2 className="text-lg font-semibold">{t("errorBoundary.title")}</h2>
      <p className="max-w-md text-sm text-[var(--text-secondary)]">{t("errorBoundary.description")}</p>
      <div className="flex gap-2">
        <button
          type="button"
          onClick={onRetry}
          className="rounded-[var(--radius-sm)] bg-[var(--coral)] px-4 py-2 text-sm font-medium text-white hover:bg-[var(--coral-dark)]"
        >
          {t("errorBoundary.retry")}
        </button>
        <button
          type="button"
          onClick={() => location.reload()}
          className="rounded-[var(--radius-sm)] border border-[var(--border-strong)] px-4 py-2 text-sm font-medium"
        >
          {t("errorBoundary.reload")}
        </button>
      </div>
    </div>
  );
}
