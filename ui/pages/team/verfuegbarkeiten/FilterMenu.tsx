import { ChevronDown } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { buttonSecondary } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";

interface Props {
  label: string;
  /** Shown as a badge beside the label when above 0. */
  count: number;
  options: { value: string; label: string; checked: boolean }[];
  onToggle: (value: string) => void;
  onReset: () => void;
  testId?: string;
}

/** A button that opens a list of check boxes with a reset at its foot. */
export function FilterMenu({ label, count, options, onToggle, onReset, testId }: Props) {
  const { t } = useI18n();
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!open) return;
    const onDown = (event: PointerEvent) => !box.current?.contains(event.target as Node) && setOpen(false);
    document.addEventListener("pointerdown", onDown);
    return () => document.removeEventListener("pointerdown", onDown);
  }, [open]);

  return (
    <div className="relative" ref={box}>
      <button type="button" className={buttonSecondary} onClick={() => setOpen((o) => !o)} data-testid={testId}>
        {label}
        {count > 0 && (
          <span className="rounded-full bg-[var(--coral)] px-1.5 text-xs font-semibold text-white">{count}</span>
        )}
        <ChevronDown size={14} />
      </button>
      {open && (
        <div className="absolute left-0 z-40 mt-1 w-56 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-2 shadow-[var(--shadow-lg)]">
          {options.map((option) => (
            <label
              key={option.value}
              className="flex items-center gap-2 rounded px-2 py-1.5 text-sm hover:bg-[var(--bg-card-hover)]"
            >
              <input type="checkbox" checked={option.checked} onChange={() => onToggle(option.value)} />
              {option.label}
            </label>
          ))}
          <button
            type="button"
            className="mt-1 w-full rounded px-2 py-1.5 text-left text-sm text-[var(--coral)] hover:bg-[var(--bg-card-hover)]"
            onClick={onReset}
          >
            {t("arbeitszeiten.filter.reset")}
          </button>
        </div>
      )}
    </div>
  );
}
