// The looks of buttons and inputs, shared so that every page's controls look alike.

const button =
  "inline-flex items-center justify-center gap-1.5 rounded-[var(--radius-sm)] text-sm disabled:cursor-not-allowed disabled:opacity-50";

export const buttonPrimary = `${button} bg-[var(--coral)] px-4 py-2 font-semibold text-white hover:bg-[var(--coral-dark)]`;
export const buttonSecondary = `${button} border border-[var(--border-strong)] px-3 py-2 font-medium hover:bg-[var(--bg-card-hover)]`;
/** For an action that removes or refuses something. */
export const buttonDanger = `${button} bg-red-600 px-4 py-2 font-semibold text-white hover:bg-red-700`;

/** A field without a width, for callers that size it. */
export const inputBase =
  "rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-sm focus:border-[var(--coral)] focus:outline-none aria-[invalid=true]:border-red-500";
export const inputClass = `${inputBase} w-full`;
