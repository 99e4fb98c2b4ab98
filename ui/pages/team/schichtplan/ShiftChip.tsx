import { useDraggable } from "@dnd-kit/core";
import { Sparkles } from "lucide-react";
import type { MouseEvent } from "react";
import type { Shift } from "../api";
import { areaColour, areaOf, chipTime, isUnpublished, type DragSource } from "./grid";

export interface ChipDragData {
  shift: Shift;
  source: DragSource;
}

interface Props {
  shift: Shift;
  source: DragSource;
  /** The row the chip sits in, so that one shift of two members has two distinct drag handles. */
  rowKey: string;
  selected: boolean;
  onOpen: (shift: Shift) => void;
  onToggleSelect: (shift: Shift) => void;
  onContextMenu?: (shift: Shift, event: MouseEvent) => void;
}

export function ShiftChip({ shift, source, rowKey, selected, onOpen, onToggleSelect, onContextMenu }: Props) {
  const { attributes, listeners, setNodeRef, isDragging } = useDraggable({
    id: `${source}:${rowKey}:${shift.id}`,
    data: { shift, source } satisfies ChipDragData,
  });
  const colour = areaColour(areaOf(shift));
  const suggestion = shift.status === "pending";
  const open = source === "open-row";
  // Drafts are lighter and dashed until published: other roles do not see them yet.
  const draft = isUnpublished(shift);
  const style = open
    ? { borderColor: "#dc2626", color: "#dc2626", background: "white" }
    : selected
      ? { background: "var(--coral)", color: "white", outline: "2px solid var(--coral)", outlineOffset: 1 }
      : suggestion
        ? { background: `${colour}21`, color: colour, border: `1px dashed ${colour}`, opacity: 0.85 }
        : draft
          ? { background: `${colour}38`, color: "var(--text-primary)", border: `1px dashed ${colour}` }
          : { background: colour, color: "white" };
  return (
    <button
      ref={setNodeRef}
      type="button"
      data-testid="shift-chip"
      data-shift-id={shift.id}
      data-source={source}
      data-draft={draft || undefined}
      className={`flex w-full items-center gap-1 truncate rounded-md px-1.5 py-1 text-left text-[11px] font-semibold ${open ? "border" : ""}`}
      style={{ ...style, opacity: isDragging ? 0.4 : style.opacity }}
      {...attributes}
      {...listeners}
      onMouseDown={(event) => event.stopPropagation()}
      onClick={(event) => {
        event.stopPropagation();
        if (event.metaKey || event.ctrlKey) onToggleSelect(shift);
        else onOpen(shift);
      }}
      onContextMenu={(event) => {
        if (!onContextMenu) return;
        event.preventDefault();
        onContextMenu(shift, event);
      }}
    >
      {suggestion && <Sparkles size={10} />}
      <span className="truncate">
        {chipTime(shift.start_time)}-{chipTime(shift.end_time)}
      </span>
      {open && <span className="ml-auto rounded-full bg-red-600 px-1 text-[9px] text-white">!</span>}
    </button>
  );
}
