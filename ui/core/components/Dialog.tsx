import { X } from "lucide-react";
import { useEffect, useRef, type ReactNode } from "react";
import { useI18n } from "../i18n/I18nProvider";
import { ActionRow } from "./ActionRow";

interface Props {
  title: string;
  subtitle?: string;
  onClose: () => void;
  children: ReactNode;
  /** The dialog's buttons, at its foot. */
  actions?: ReactNode;
  /** Why the last action failed; shown beside the buttons, where the eye is after a click. */
  error?: string;
  width?: number;
  testId?: string;
}

/** A centred dialog over a dimmed backdrop; Escape, the cross or the backdrop closes it. */
export function Dialog({ title, subtitle, onClose, children, actions, error, width = 520, testId }: Props) {
  const { t } = useI18n();
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        event.stopPropagation();
        close.current();
      }
    };
    document.addEventListener("keydown", onKey, true);
    return () => document.removeEventListener("keydown", onKey, true);
  }, []);
  return (
    <div className="fixed inset-0 z-50 flex items-center justify-center bg-black/40 p-4" onMouseDown={onClose}>
      <div
        role="dialog"
        aria-modal="true"
        aria-label={title}
        data-testid={testId}
        className="animate-scale-in flex max-h-[92vh] w-full flex-col rounded-[var(--radius-lg)] bg-[var(--bg-card)] shadow-[var(--shadow-lg)]"
        style={{ maxWidth: width }}
        onMouseDown={(event) => event.stopPropagation()}
      >
        <header className="flex items-start justify-between gap-3 border-b border-[var(--border)] px-5 py-4">
          <div>
            <h2 className="text-lg font-semibold">{title}</h2>
            {subtitle && <p className="text-sm text-[var(--text-secondary)]">{subtitle}</p>}
          </div>
          <button
            type="button"
            onClick={onClose}
            aria-label={t("dialog.close")}
            className="rounded p-1 hover:bg-[var(--bg-card-hover)]"
          >
            <X size={18} />
          </button>
        </header>
        <div className="flex-1 overflow-y-auto px-5 py-4">{children}</div>
        {(actions || error) && (
          <footer className="border-t border-[var(--border)] px-5 py-3">
            <ActionRow error={error}>{actions}</ActionRow>
          </footer>
        )}
      </div>
    </div>
  );
}
