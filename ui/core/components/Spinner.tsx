import { Loader2 } from "lucide-react";

export function Spinner({ size = 24 }: { size?: number }) {
  return <Loader2 size={size} className="animate-spin text-[var(--coral)]" aria-hidden="true" />;
}

/** While a page's code loads. */
export function FullPageSpinner() {
  return (
    <div className="flex h-full min-h-[50vh] w-full items-center justify-center" aria-busy="true">
      <Spinner size={32} />
    </div>
  );
}
