/** A failed change's reason, beside the control that caused it. */
export function Warning({ text }: { text: string | undefined }) {
  if (!text) return null;
  return (
    <p role="alert" className="text-xs text-[var(--status-danger)]">
      ⚠ {text}
    </p>
  );
}
