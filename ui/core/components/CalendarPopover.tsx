import { ChevronLeft, ChevronRight } from "lucide-react";
import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { useI18n } from "../i18n/I18nProvider";
import { monthGrid, shiftMonth } from "../format/calendarMonth";

interface Props {
  /** The field the calendar belongs to: it opens below it (above when the window ends first). */
  anchor: HTMLElement;
  /** The chosen day "yyyy-MM-dd", or "" for none. */
  value: string;
  today: string;
  /** Days before this one cannot be picked. */
  min?: string;
  onPick: (day: string) => void;
  onClose: () => void;
}

// Its size (w-72 and six weeks of days), to keep it inside the window.
const WIDTH = 288;
const HEIGHT = 320;

/** A month of days to pick from, in the interface's language, weeks starting on Monday. */
export function CalendarPopover({ anchor, value, today, min, onPick, onClose }: Props) {
  const { t, locale } = useI18n();
  const [month, setMonth] = useState(() => (value || today).slice(0, 7));
  const [place, setPlace] = useState<{ left: number; top: number } | null>(null);
  const ref = useRef<HTMLDivElement>(null);
  const close = useRef(onClose);
  close.current = onClose;

  useLayoutEffect(() => {
    const box = anchor.getBoundingClientRect();
    const below = box.bottom + 4;
    setPlace({
      left: Math.max(8, Math.min(box.left, window.innerWidth - WIDTH - 8)),
      top: below + HEIGHT > window.innerHeight ? Math.max(8, box.top - HEIGHT - 4) : below,
    });
  }, [anchor]);

  useEffect(() => {
    ref.current?.querySelector<HTMLButtonElement>("[aria-pressed=true], [data-today=true]")?.focus();
    // Caught before a dialog's own Escape, so only the calendar closes.
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.stopPropagation();
      close.current();
      anchor.focus();
    };
    const onDown = (event: PointerEvent) => {
      const target = event.target as Node;
      if (!ref.current?.contains(target) && !anchor.parentElement?.contains(target)) close.current();
    };
    window.addEventListener("keydown", onKey, true);
    document.addEventListener("pointerdown", onDown);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      document.removeEventListener("pointerdown", onDown);
    };
  }, [anchor]);

  const grid = monthGrid(month, locale);
  return createPortal(
    <div
      ref={ref}
      role="dialog"
      aria-label={grid.title}
      className="fixed z-[60] w-72 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-3 text-sm shadow-[var(--shadow-lg)]"
      style={place ?? { visibility: "hidden" }}
      data-testid="calendar-popover"
    >
      <div className="mb-2 flex items-center justify-between">
        <button
          type="button"
          className="rounded p-1 hover:bg-[var(--bg-card-hover)]"
          onClick={() => setMonth((m) => shiftMonth(m, -1))}
          aria-label={t("field.previousMonth")}
        >
          <ChevronLeft size={16} className="rtl:rotate-180" />
        </button>
        <span className="font-semibold">{grid.title}</span>
        <button
          type="button"
          className="rounded p-1 hover:bg-[var(--bg-card-hover)]"
          onClick={() => setMonth((m) => shiftMonth(m, 1))}
          aria-label={t("field.nextMonth")}
        >
          <ChevronRight size={16} className="rtl:rotate-180" />
        </button>
      </div>
      <div className="grid grid-cols-7 gap-0.5 text-center">
        {grid.weekdays.map((name) => (
          <span key={name} className="py-1 text-xs text-[var(--text-muted)]">
            {name}
          </span>
        ))}
        {grid.days.map(({ day, label, name, inMonth }) => {
          const chosen = day === value;
          return (
            <button
              key={day}
              type="button"
              disabled={Boolean(min && day < min)}
              aria-pressed={chosen}
              aria-label={name}
              data-today={day === today}
              onClick={() => onPick(day)}
              className={`rounded py-1 disabled:opacity-30 ${
                chosen
                  ? "bg-[var(--coral)] font-semibold text-white"
                  : `hover:bg-[var(--bg-card-hover)] ${inMonth ? "" : "text-[var(--text-muted)]"} ${day === today ? "font-semibold text-[var(--coral)]" : ""}`
              }`}
            >
              {label}
            </button>
          );
        })}
      </div>
    </div>,
    document.body,
  );
}
