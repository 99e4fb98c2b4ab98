import type { ReactNode } from "react";

interface Props {
  label: string;
  /** A quiet line below the control: what is expected. */
  hint?: string;
  /** Why the value cannot be used; replaces the hint. */
  error?: string;
  /** The control itself; the label names it. */
  children: ReactNode;
  className?: string;
}

/** A labelled form field: the label above its control, a hint or an error below it. */
export function Field({ label, hint, error, children, className = "" }: Props) {
  return (
    <label className={`flex flex-col gap-1 text-sm ${className}`}>
      <span className="font-medium text-[var(--text-secondary)]">{label}</span>
      {children}
      {error ? (
        <span role="alert" className="text-xs text-red-700">
          {error}
        </span>
      ) : (
        hint && <span className="text-xs text-[var(--text-muted)]">{hint}</span>
      )}
    </label>
  );
}
