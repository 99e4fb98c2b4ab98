import { useDndContext, useDroppable } from "@dnd-kit/core";
import { Plus } from "lucide-react";
import type { MouseEvent } from "react";
import type { Shift } from "../api";
import type { ChipDragData } from "./ShiftChip";
import { ShiftChip } from "./ShiftChip";
import { cellId, hoverConflict, type DayBuckets } from "./grid";

interface Props {
  staffId: string;
  staffName: string;
  day: string;
  shifts: Shift[];
  buckets: DayBuckets;
  absent: boolean | undefined;
  selectedCell: boolean;
  selectedShifts: ReadonlySet<string>;
  onCellDown: () => void;
  onCellEnter: () => void;
  onOpen: (shift: Shift) => void;
  onToggleSelect: (shift: Shift) => void;
  onContextMenu: (shift: Shift, event: MouseEvent) => void;
}

export function WeekCell(props: Props) {
  const { staffId, staffName, day, shifts, buckets, absent, selectedCell } = props;
  const { setNodeRef, isOver } = useDroppable({ id: cellId(staffId, day) });
  const { active } = useDndContext();
  const dragged = (active?.data.current as ChipDragData | undefined)?.shift;
  const conflict = isOver && dragged ? hoverConflict(dragged, { staffId, day }, buckets) : false;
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
      className={`group relative flex min-h-[52px] flex-col gap-1 border-r border-b border-[var(--border)] p-1 select-none ${tint}`}
      onMouseDown={(event) => {
        if (event.button !== 0) return;
        event.preventDefault();
        props.onCellDown();
      }}
      onMouseEnter={(event) => {
        if (event.buttons === 1) props.onCellEnter();
      }}
    >
      {absent !== undefined && (
        <span
          data-testid="availability-dot"
          className="absolute top-1 right-1 h-2 w-2 rounded-full"
          style={{ background: absent ? "#dc2626" : "#22c55e" }}
        />
      )}
      {shifts.map((shift) => (
        <ShiftChip
          key={shift.id}
          shift={shift}
          source="staff-row"
          rowKey={staffId}
          selected={props.selectedShifts.has(shift.id)}
          onOpen={props.onOpen}
          onToggleSelect={props.onToggleSelect}
          onContextMenu={props.onContextMenu}
        />
      ))}
      {shifts.length === 0 && (
        <Plus size={14} className="m-auto hidden text-[var(--text-muted)] group-hover:block" aria-hidden="true" />
      )}
    </div>
  );
}
