import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

interface Props {
  icon?: LucideIcon;
  message: string;
  subtext?: string;
  action?: ReactNode;
}

export function EmptyState({ icon: Icon, message, subtext, action }: Props) {
  return (
    <div role="status" className="flex flex-col items-center gap-2 px-6 py-12 text-center text-[var(--text-muted)]">
      {Icon && <Icon size={32} />}
      <p className="text-sm font-medium text-[var(--text-secondary)]">{message}</p>
      {subtext && <p className="max-w-md text-sm">{subtext}</p>}
      {action}
    </div>
  );
}
