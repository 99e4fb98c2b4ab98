import { useDndContext, useDroppable } from "@dnd-kit/core";
import { Plus } from "lucide-react";
import type { MouseEvent } from "react";
import type { Shift } from "../api";
import { ShiftChip, type ChipDragData } from "./ShiftChip";
import { cellId } from "./grid";

interface Props {
  staffId: string;
  staffName: string;
  day: string;
  shifts: Shift[];
  colourOf: (shift: Shift) => string;
  absent: boolean | undefined;
  selectedCell: boolean;
  selectedShifts: ReadonlySet<string>;
  canPlan: boolean;
  /** The signed-in person's row in a read view. */
  own: boolean;
  /** Whether dropping the dragged chip here would be refused; the same rule answers the drop. */
  refuses: (drag: ChipDragData, target: { staffId: string; day: string }) => boolean;
  onCellDown: (extend: boolean) => void;
  onCellEnter: () => void;
  onOpen: (shift: Shift) => void;
  onToggleSelect: (shift: Shift) => void;
  onContextMenu: (shift: Shift, event: MouseEvent) => void;
}

export function WeekCell(props: Props) {
  const { staffId, staffName, day, shifts, absent, selectedCell, canPlan } = props;
  const { setNodeRef, isOver } = useDroppable({ id: cellId(staffId, day), disabled: !canPlan });
  const { active } = useDndContext();
  const drag = active?.data.current as ChipDragData | undefined;
  const conflict = isOver && drag ? props.refuses(drag, { staffId, day }) : false;
  const tint = isOver
    ? conflict
      ? "bg-red-100"
      : "bg-[var(--coral-light)]"
    : selectedCell
      ? "bg-[var(--coral-light-subtle)]"
      : "";
  return (
    <div
      ref={setNodeRef}
      data-testid="grid-cell"
      data-cell={cellId(staffId, day)}
      data-staff-name={staffName}
      data-day={day}
      data-selected={selectedCell || undefined}
      className={`group relative flex min-h-[48px] min-w-0 flex-col gap-1 border-r border-b border-[var(--border)] p-1 select-none ${tint} ${canPlan ? "cursor-cell" : ""}`}
      onMouseDown={(event) => {
        if (!canPlan || event.button !== 0) return;
        event.preventDefault();
        props.onCellDown(event.shiftKey);
      }}
      onMouseEnter={(event) => {
        if (canPlan && event.buttons === 1) props.onCellEnter();
      }}
    >
      {absent !== undefined && (
        <span
          data-testid="availability-dot"
          data-absent={absent}
          className="absolute top-1 right-1 h-2 w-2 rounded-full"
          style={{ background: absent ? "#dc2626" : "#22c55e" }}
        />
      )}
      {shifts.map((shift) => (
        <ShiftChip
          key={shift.id}
          shift={shift}
          source={{ kind: "staff-row", staffId }}
          colour={props.colourOf(shift)}
          selected={props.selectedShifts.has(shift.id)}
          canPlan={canPlan}
          own={props.own}
          onOpen={props.onOpen}
          onToggleSelect={props.onToggleSelect}
          onContextMenu={props.onContextMenu}
        />
      ))}
      {canPlan && shifts.length === 0 && (
        <Plus size={14} className="m-auto hidden text-[var(--text-muted)] group-hover:block" aria-hidden="true" />
      )}
    </div>
  );
}
