/** The coral "Q" mark, drawn inline so it needs no image request. */
export function BrandMark({ size = 40 }: { size?: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 40 40" aria-hidden="true" className="shrink-0">
      <rect width="40" height="40" rx="10" fill="var(--coral)" />
      <circle cx="20" cy="20" r="9.5" fill="none" stroke="#fff" strokeWidth="3.5" />
      <path d="M23 23l6 6" stroke="#fff" strokeWidth="3.5" strokeLinecap="round" />
    </svg>
  );
}
