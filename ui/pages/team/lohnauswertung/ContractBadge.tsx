const tones: Record<string, string> = {
  vollzeit: "bg-blue-500/15 text-blue-500",
  teilzeit: "bg-violet-500/15 text-violet-500",
  minijob: "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]",
  aushilfe: "bg-amber-500/15 text-[var(--status-warning)]",
};

/** The contract type as written, tinted by kind. */
export function ContractBadge({ contract }: { contract: string }) {
  return (
    <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${tones[contract] ?? tones.minijob}`}>
      {contract}
    </span>
  );
}
