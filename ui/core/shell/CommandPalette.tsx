import { useEffect, useMemo, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { Search } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { filterCommands, paletteCommands } from "./commands";
import { usePageRegistry } from "./registry";

export function CommandPalette({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const navigate = useNavigate();
  const [query, setQuery] = useState("");
  const [selected, setSelected] = useState(0);
  const input = useRef<HTMLInputElement>(null);
  const registry = usePageRegistry();
  const commands = useMemo(() => paletteCommands(registry), [registry]);
  const shown = useMemo(() => filterCommands(commands, query, t), [commands, query, t]);

  useEffect(() => {
    const timer = setTimeout(() => input.current?.focus(), 10);
    return () => clearTimeout(timer);
  }, []);

  // Escape closes even before the input has taken the focus.
  useEffect(() => {
    const onEscape = (event: KeyboardEvent) => event.key === "Escape" && onClose();
    document.addEventListener("keydown", onEscape);
    return () => document.removeEventListener("keydown", onEscape);
  }, [onClose]);

  const run = (index: number) => {
    const command = shown[index];
    if (!command) return;
    navigate(command.path);
    onClose();
  };

  const onKeyDown = (event: React.KeyboardEvent) => {
    if (event.key === "ArrowDown") {
      event.preventDefault();
      setSelected((s) => Math.min(s + 1, shown.length - 1));
    } else if (event.key === "ArrowUp") {
      event.preventDefault();
      setSelected((s) => Math.max(s - 1, 0));
    } else if (event.key === "Enter") {
      event.preventDefault();
      run(selected);
    }
  };

  let lastSection: string | null = null;
  return (
    <div className="fixed inset-0 z-50 flex items-start justify-center bg-black/40 pt-[15vh]" onMouseDown={onClose}>
      <div
        role="dialog"
        aria-modal="true"
        aria-label={t("cmd.placeholder")}
        className="animate-scale-in w-full max-w-lg overflow-hidden rounded-[var(--radius-lg)] border border-[var(--border)] bg-[var(--bg-card)] shadow-[var(--shadow-lg)]"
        onMouseDown={(e) => e.stopPropagation()}
        onKeyDown={onKeyDown}
      >
        <div className="flex items-center gap-2 border-b border-[var(--border)] px-4">
          <Search size={16} className="text-[var(--text-muted)]" />
          <input
            ref={input}
            value={query}
            onChange={(e) => {
              setQuery(e.target.value);
              setSelected(0);
            }}
            placeholder={t("cmd.placeholder")}
            className="h-12 flex-1 bg-transparent text-sm outline-none"
          />
        </div>
        <ul role="listbox" className="max-h-80 overflow-y-auto p-2">
          {shown.length === 0 && (
            <li className="px-3 py-6 text-center text-sm text-[var(--text-muted)]">{t("cmd.noResults", { query })}</li>
          )}
          {shown.map((command, index) => {
            const heading = command.section !== lastSection;
            lastSection = command.section;
            return (
              <li key={command.id}>
                {heading && (
                  <div className="px-3 pb-1 pt-2 text-xs font-semibold uppercase tracking-wide text-[var(--text-muted)]">
                    {t(command.section === "functions" ? "cmd.functions" : "cmd.navigation")}
                  </div>
                )}
                <button
                  type="button"
                  role="option"
                  aria-selected={index === selected}
                  onMouseEnter={() => setSelected(index)}
                  onClick={() => run(index)}
                  className={`block w-full rounded-[var(--radius-sm)] px-3 py-2 text-start text-sm ${
                    index === selected ? "bg-[var(--coral-light)] text-[var(--coral-dark)]" : ""
                  }`}
                >
                  {t(command.label)}
                </button>
              </li>
            );
          })}
        </ul>
        <div className="flex gap-4 border-t border-[var(--border)] px-4 py-2 text-xs text-[var(--text-muted)]">
          <span>↑↓ {t("cmd.navigate")}</span>
          <span>↵ {t("cmd.select")}</span>
        </div>
      </div>
    </div>
  );
}
