/** Why the last decision on a row failed, above its list until the next one. */
export function FailureLine({ text }: { text: string }) {
  if (!text) return null;
  return (
    <p role="alert" className="mb-2 rounded-[var(--radius-sm)] bg-red-50 px-3 py-2 text-sm text-red-700">
      {text}
    </p>
  );
}
