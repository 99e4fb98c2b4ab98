import { useEffect, useRef } from "react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { chipTime } from "./grid";

const MENU_WIDTH = 176;
const MENU_HEIGHT = 160;
const EDGE = 8;

interface Props {
  shift: Shift;
  x: number;
  y: number;
  onClose: () => void;
  onEdit: (shift: Shift) => void;
  onDuplicate: (shift: Shift) => void;
  onSwap: (shift: Shift) => void;
  onDelete: (shift: Shift) => void;
}

export const deleteLabel = (shift: Shift) =>
  `${shift.date ?? ""} ${shift.start_time ? `${chipTime(shift.start_time)}–${chipTime(shift.end_time)}` : ""}`.trim();

export function ShiftContextMenu({ shift, x, y, onClose, onEdit, onDuplicate, onSwap, onDelete }: Props) {
  const { t } = useI18n();
  const ref = useRef<HTMLDivElement>(null);
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const onDown = (event: PointerEvent) => {
      if (!ref.current?.contains(event.target as Node)) close.current();
    };
    const onKey = (event: KeyboardEvent) => event.key === "Escape" && close.current();
    document.addEventListener("pointerdown", onDown);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("pointerdown", onDown);
      document.removeEventListener("keydown", onKey);
    };
  }, []);
  const left = Math.min(x, window.innerWidth - MENU_WIDTH - EDGE);
  const top = Math.min(y, window.innerHeight - MENU_HEIGHT - EDGE);
  const entry = "w-full px-3 py-2 text-left text-sm hover:bg-[var(--bg-card-hover)]";
  const then = (action: (s: Shift) => void) => () => {
    onClose();
    action(shift);
  };
  return (
    <div
      ref={ref}
      role="menu"
      data-testid="shift-menu"
      className="fixed z-50 overflow-hidden rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] py-1 shadow-[var(--shadow-lg)]"
      style={{ left, top, width: MENU_WIDTH }}
    >
      <button type="button" role="menuitem" className={entry} onClick={then(onEdit)}>
        {t("common.edit")}
      </button>
      <button type="button" role="menuitem" className={entry} onClick={then(onDuplicate)}>
        {t("schichtplan.duplicate")}
      </button>
      <button type="button" role="menuitem" className={entry} onClick={then(onSwap)}>
        {t("schichtplan.swap")}
      </button>
      <button type="button" role="menuitem" className={`${entry} text-red-600`} onClick={then(onDelete)}>
        {t("common.delete")}
      </button>
    </div>
  );
}
