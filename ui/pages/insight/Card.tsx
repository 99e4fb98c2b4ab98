import type { ReactNode } from "react";

/** A tile of the insight pages: a titled card whose body loads and fails on its own. */
export function Card({
  title,
  aside,
  children,
  className = "",
  testId,
}: {
  title?: ReactNode;
  aside?: ReactNode;
  children: ReactNode;
  className?: string;
  testId?: string;
}) {
  return (
    <section
      className={`min-w-0 rounded-[var(--radius-lg)] border border-[var(--border)] bg-[var(--bg-card)] p-4 shadow-[var(--shadow-sm)] ${className}`}
      data-testid={testId}
    >
      {(title || aside) && (
        <header className="mb-3 flex items-center justify-between gap-2">
          {title && <h2 className="text-sm font-semibold">{title}</h2>}
          {aside}
        </header>
      )}
      {children}
    </section>
  );
}

/** Grey bars that stand where rows will appear. */
export function Placeholders({ count, height = "h-10" }: { count: number; height?: string }) {
  return (
    <div className="flex flex-col gap-2" aria-busy="true">
      {Array.from({ length: count }, (_, index) => (
        <div
          key={index}
          className={`${height} animate-pulse rounded-[var(--radius-sm)] bg-[var(--status-neutral-bg)]`}
        />
      ))}
    </div>
  );
}
