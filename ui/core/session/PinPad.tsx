import { useEffect, useRef } from "react";
import { Delete } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { pinKeyAction } from "./pinKeys";

export const PIN_LENGTH = 6;

interface Props {
  value: string;
  onChange: (pin: string) => void;
  onComplete: (pin: string) => void;
  disabled?: boolean;
  error?: boolean;
}

const keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "del"] as const;

/**
 * The six-digit keypad. It also takes the keyboard (digits, Backspace, Enter) while it is shown,
 * and takes the focus when it appears, so a PIN can be typed without the mouse.
 */
export function PinPad({ value, onChange, onComplete, disabled = false, error = false }: Props) {
  const { t } = useI18n();
  const pad = useRef<HTMLDivElement>(null);

  const press = (key: string) => {
    if (disabled) return;
    if (key === "del") {
      onChange(value.slice(0, -1));
      return;
    }
    if (value.length >= PIN_LENGTH) return;
    const next = value + key;
    onChange(next);
    if (next.length === PIN_LENGTH) onComplete(next);
  };

  // The latest `press` and state for the one document listener.
  const latest = useRef({ press, value, disabled, onComplete });
  useEffect(() => {
    latest.current = { press, value, disabled, onComplete };
  });

  useEffect(() => {
    pad.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      const action = pinKeyAction(event, pad.current);
      if (!action) return;
      event.preventDefault();
      const { press, value, disabled, onComplete } = latest.current;
      if (action === "enter") {
        if (!disabled && value.length === PIN_LENGTH) onComplete(value);
      } else {
        press(action);
      }
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, []);

  return (
    <div
      ref={pad}
      tabIndex={-1}
      role="group"
      aria-label={t("auth.loginEnterPin")}
      data-testid="pin-pad"
      className="flex flex-col items-center gap-6 rounded-[var(--radius-lg)] p-2 outline-none focus-visible:ring-2 focus-visible:ring-[var(--coral)]"
      dir="ltr"
    >
      <div className={`flex gap-3 ${error ? "animate-shake" : ""}`} data-testid="pin-dots">
        {Array.from({ length: PIN_LENGTH }, (_, i) => (
          <span
            key={i}
            className={`h-3.5 w-3.5 rounded-full border-2 ${
              error
                ? "border-[var(--status-danger)] bg-[var(--status-danger)]"
                : i < value.length
                  ? "border-[var(--coral)] bg-[var(--coral)]"
                  : "border-[var(--border-strong)]"
            }`}
          />
        ))}
      </div>
      <div className="grid grid-cols-3 gap-3">
        {keys.map((key, i) =>
          key === "" ? (
            <span key={i} />
          ) : (
            <button
              key={i}
              type="button"
              disabled={disabled}
              onClick={() => press(key)}
              aria-label={key === "del" ? t("common.delete") : key}
              className="flex h-16 w-16 items-center justify-center rounded-full border border-[var(--border)] bg-[var(--bg-card)] font-mono text-xl font-medium hover:bg-[var(--bg-card-hover)] active:scale-95 disabled:opacity-50"
            >
              {key === "del" ? <Delete size={20} /> : key}
            </button>
          ),
        )}
      </div>
    </div>
  );
}
