import { useDraggable } from "@dnd-kit/core";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Table } from "../areasApi";
import { TILE, type Point } from "./geometry";
import type { TableStatus } from "./liveStatus";
import { statusLook } from "./statusLook";

interface Props {
  table: Table;
  position: Point;
  zoom: number;
  editing: boolean;
  /** Live mode: the table's state now; undefined while today's reservations are unknown. */
  status: TableStatus | undefined;
  selected: boolean;
  onSelect: () => void;
}

/** A table on the plan: dragged in edit mode, with its live state and a click for its panel otherwise. */
export function TableTile({ table, position, zoom, editing, status, selected, onSelect }: Props) {
  const { t } = useI18n();
  const { attributes, listeners, setNodeRef, transform, isDragging } = useDraggable({
    id: table.id,
    disabled: !editing,
  });
  const look = status && statusLook[status];
  const occupied = !editing && status === "occupied";
  // The drag's movement is in screen pixels; the tile lives on the scaled canvas.
  const shift = transform ? `translate(${transform.x / zoom}px, ${transform.y / zoom}px)` : undefined;
  return (
    <div
      ref={setNodeRef}
      {...(editing ? { ...attributes, ...listeners } : { role: "button", tabIndex: 0 })}
      aria-label={table.name}
      data-testid={`plan-table-${table.id}`}
      data-x={position.x}
      data-y={position.y}
      data-status={editing ? undefined : (status ?? "unknown")}
      onClick={(event) => {
        event.stopPropagation();
        if (!editing) onSelect();
      }}
      onKeyDown={(event) => {
        if (!editing && (event.key === "Enter" || event.key === " ")) {
          event.preventDefault();
          onSelect();
        }
      }}
      className={`absolute flex select-none flex-col items-center justify-center gap-0.5 rounded-[var(--radius-md)] border-2 text-center shadow-[var(--shadow-sm)] ${
        occupied ? "border-[#E8736C] bg-[var(--coral-light)]" : "border-[var(--border-strong)] bg-[var(--bg-card)]"
      } ${editing ? "cursor-grab touch-none active:cursor-grabbing" : "cursor-pointer"} ${
        selected ? "ring-4 ring-[var(--coral)] ring-offset-2 ring-offset-[var(--bg-page)]" : ""
      } ${isDragging ? "z-50 opacity-75" : "z-10"}`}
      style={{ left: position.x, top: position.y, width: TILE.width, height: TILE.height, transform: shift }}
    >
      <span className="flex max-w-full items-center gap-1.5 px-2">
        {!editing && (
          <span
            className="h-2 w-2 shrink-0 rounded-full"
            style={{ backgroundColor: look?.colour ?? "var(--status-neutral-border)" }}
            aria-hidden="true"
          />
        )}
        <span className="truncate text-sm font-semibold">{table.name}</span>
      </span>
      <span className="text-xs text-[var(--text-secondary)]">
        {t("tischplan.personsShort", { count: table.max_capacity })}
      </span>
      {editing ? (
        <span className="text-xs leading-none text-[var(--text-muted)]" aria-hidden="true">
          ···
        </span>
      ) : look ? (
        <span
          className="rounded-full px-2 text-[10px] font-semibold uppercase"
          style={{ color: look.colour, backgroundColor: `${look.colour}22` }}
        >
          {t(look.label)}
        </span>
      ) : (
        <span className="text-[10px] text-[var(--text-muted)]">{t("tischplan.statusUnknown")}</span>
      )}
    </div>
  );
}
