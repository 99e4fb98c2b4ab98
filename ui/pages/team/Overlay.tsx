import { X } from "lucide-react";
import { useEffect, useRef, type ReactNode } from "react";

interface Props {
  title: string;
  subtitle?: string;
  onClose: () => void;
  children: ReactNode;
  footer?: ReactNode;
  width?: number;
  testId?: string;
}

/** A centred dialog over a dimmed backdrop; Escape, the cross or the backdrop closes it. */
export function Overlay({ title, subtitle, onClose, children, footer, width = 520, testId }: Props) {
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
            aria-label="×"
            className="rounded p-1 hover:bg-[var(--bg-card-hover)]"
          >
            <X size={18} />
          </button>
        </header>
        <div className="flex-1 overflow-y-auto px-5 py-4">{children}</div>
        {footer && (
          <footer className="flex justify-end gap-2 border-t border-[var(--border)] px-5 py-3">{footer}</footer>
        )}
      </div>
    </div>
  );
}

export const buttonPrimary =
  "inline-flex items-center justify-center gap-1.5 rounded-[var(--radius-sm)] bg-[var(--coral)] px-4 py-2 text-sm font-semibold text-white hover:bg-[var(--coral-dark)] disabled:cursor-not-allowed disabled:opacity-50";
export const buttonSecondary =
  "inline-flex items-center justify-center gap-1.5 rounded-[var(--radius-sm)] border border-[var(--border-strong)] px-3 py-2 text-sm font-medium hover:bg-[var(--bg-card-hover)] disabled:cursor-not-allowed disabled:opacity-50";
/** A field without a width, for callers that size it. */
export const inputBase =
  "rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-sm focus:border-[var(--coral)] focus:outline-none";
export const inputClass = `${inputBase} w-full`;
