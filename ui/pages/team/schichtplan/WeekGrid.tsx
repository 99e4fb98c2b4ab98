import {
  DndContext,
  DragOverlay,
  PointerSensor,
  useSensor,
  useSensors,
  type DragEndEvent,
  type DragStartEvent,
} from "@dnd-kit/core";
import { Loader2 } from "lucide-react";
import { useEffect, useRef, useState, type MouseEvent } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Absence, Shift, StaffMember } from "../api";
import type { AreaFilter } from "./areas";
import type { DropOutcome, DropTarget } from "./drop";
import { ShiftChip, type ChipDragData } from "./ShiftChip";
import { SelectionBars } from "./SelectionBars";
import { WeekCell } from "./WeekCell";
import { cellKey, type CellSelection } from "./cellSelection";
import {
  cellShifts,
  chipTime,
  dayTotals,
  hoursLabel,
  isAbsent,
  openShiftsOf,
  parseCellId,
  staffName,
  type DayBuckets,
} from "./grid";
import { usePlanDates } from "./usePlanDates";

interface Props {
  days: string[];
  today: string;
  staff: StaffMember[];
  /** The staff list has not arrived yet: no rows, and no "nobody found" either. */
  staffLoading: boolean;
  buckets: DayBuckets;
  filter: AreaFilter;
  colourOf: (shift: Shift) => string;
  absences: Absence[] | null;
  canPlan: boolean;
  ownStaffId: string | undefined;
  cells: CellSelection;
  onCells: (update: (cells: CellSelection) => CellSelection) => void;
  selectedShifts: ReadonlySet<string>;
  judge: (drag: ChipDragData, target: DropTarget) => DropOutcome;
  onToggleSelect: (shift: Shift) => void;
  onClearSelection: () => void;
  onOpen: (shift: Shift) => void;
  onContextMenu: (shift: Shift, event: MouseEvent) => void;
  /** A plain click on a cell: that person on that day. */
  onCreateAt: (day: string, staffId?: string) => void;
  onCreateForCells: () => void;
  onDrop: (drag: ChipDragData, target: DropTarget) => void;
}

/** Rows fade in one after another, briefly: the last of a long list must not wait for the first. */
const rowFade = (row: number) => ({ animationDelay: `${Math.min(row, 5) * 15}ms`, animationDuration: "150ms" });

export function WeekGrid(props: Props) {
  const { t } = useI18n();
  const { days, staff, buckets, filter, canPlan, cells } = props;
  const dayHeader = usePlanDates();
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 8 } }));
  const [dragging, setDragging] = useState<ChipDragData | null>(null);
  const [pressing, setPressing] = useState(false);

  const latest = useRef({ cells, days, staff, onCreateAt: props.onCreateAt, onCells: props.onCells });
  latest.current = { cells, days, staff, onCreateAt: props.onCreateAt, onCells: props.onCells };
  useEffect(() => {
    if (!pressing) return;
    // A press and release on one cell is a click: the dialog opens for that person and day.
    const release = () => {
      setPressing(false);
      const { cells: current, days: shown, staff: people, onCreateAt, onCells } = latest.current;
      if (current.length !== 1) return;
      const [row, col] = current[0]!.split("-").map(Number) as [number, number];
      onCells(() => []);
      onCreateAt(shown[col]!, people[row]?.id);
    };
    window.addEventListener("mouseup", release, { once: true });
    return () => window.removeEventListener("mouseup", release);
  }, [pressing]);

  const onDragStart = (event: DragStartEvent) => {
    const data = event.active.data.current as ChipDragData;
    setDragging(data);
    if (!props.selectedShifts.has(data.shift.id)) props.onClearSelection();
  };
  const onDragEnd = (event: DragEndEvent) => {
    setDragging(null);
    const data = event.active.data.current as ChipDragData | undefined;
    const target = event.over ? parseCellId(String(event.over.id)) : undefined;
    if (data && target) props.onDrop(data, target);
  };
  const refuses = (drag: ChipDragData, target: DropTarget) => props.judge(drag, target).kind === "refused";

  const totals = dayTotals(buckets, staff, days, filter);
  const openByDay = days.map((day) => openShiftsOf(buckets, day));
  const openCount = openByDay.reduce((n, list) => n + list.length, 0);
  // Fits a week into the desktop program's smallest window; longer ranges scroll inside the grid.
  const columns = `136px repeat(${days.length}, minmax(80px, 1fr))`;
  const selectedRows = new Set(cells.map((c) => c.split("-")[0]));
  const full = { gridColumn: `1 / span ${days.length + 1}` };

  return (
    <DndContext
      sensors={sensors}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
      onDragCancel={() => setDragging(null)}
    >
      <div
        className="max-h-[calc(100vh-13rem)] min-h-[18rem] overflow-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]"
        data-testid="week-grid"
      >
        <div className="grid" style={{ gridTemplateColumns: columns, minWidth: "fit-content" }}>
          <div className="sticky top-0 left-0 z-30 border-r border-b border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-xs font-semibold text-[var(--text-secondary)]">
            {t("schichtplan.staffLabel")}
          </div>
          {days.map((day) => {
            const isToday = day === props.today;
            return (
              <div
                key={day}
                data-testid="day-header"
                className={`sticky top-0 z-20 border-r border-b border-[var(--border)] px-1 py-1.5 text-center text-xs ${isToday ? "bg-[var(--coral-light)] text-[var(--coral-dark)]" : "bg-[var(--bg-card)]"}`}
              >
                <div className="font-medium">{dayHeader.weekday(day)}</div>
                <div className="text-sm font-semibold">{dayHeader.dayNumber(day)}</div>
                {isToday && <div className="text-[10px] font-semibold">{t("schichtplan.todayBadge")}</div>}
              </div>
            );
          })}

          {props.staffLoading && (
            <div className="flex items-center gap-2 px-3 py-6 text-sm text-[var(--text-muted)]" style={full}>
              <Loader2 size={14} className="animate-spin" /> {t("common.loading")}
            </div>
          )}
          {!props.staffLoading && staff.length === 0 && (
            <div className="px-3 py-6 text-sm text-[var(--text-muted)]" style={full}>
              {t("schichtplan.noStaffFound")}
            </div>
          )}
          {staff.map((member, row) => {
            const name = staffName(member);
            const sub = member.employment_type || member.role || "—";
            const own = !canPlan && member.id === props.ownStaffId;
            return [
              <div
                key={`${member.id}-name`}
                data-testid="staff-row"
                data-own={own || undefined}
                className={`animate-fade-up sticky left-0 z-10 flex min-w-0 items-center gap-2 border-r border-b border-[var(--border)] px-2 py-1.5 ${selectedRows.has(String(row)) ? "bg-[var(--coral-light)]" : "bg-[var(--bg-card)]"}`}
                style={rowFade(row)}
              >
                <Avatar name={name} size={24} />
                <div className="min-w-0">
                  <div className={`truncate text-[13px] ${own ? "font-bold" : "font-medium"}`}>{name}</div>
                  <div className="truncate text-[11px] text-[var(--text-muted)]">
                    {sub}
                    {member.weekly_hours ? t("schichtplan.weeklyHoursSuffix", { hours: member.weekly_hours }) : ""}
                  </div>
                </div>
              </div>,
              ...days.map((day, col) => (
                <WeekCell
                  key={`${member.id}-${day}`}
                  staffId={member.id}
                  staffName={name}
                  day={day}
                  shifts={cellShifts(buckets, member.id, day, filter)}
                  colourOf={props.colourOf}
                  absent={props.absences ? isAbsent(props.absences, member.id, day) : undefined}
                  selectedCell={cells.includes(cellKey(row, col))}
                  selectedShifts={props.selectedShifts}
                  canPlan={canPlan}
                  own={own}
                  refuses={refuses}
                  onCellDown={(extend) => {
                    const key = cellKey(row, col);
                    if (extend) {
                      props.onCells((c) => (c.includes(key) ? c.filter((k) => k !== key) : [...c, key]));
                      return;
                    }
                    props.onCells(() => [key]);
                    setPressing(true);
                  }}
                  onCellEnter={() =>
                    pressing && props.onCells((c) => (c.includes(cellKey(row, col)) ? c : [...c, cellKey(row, col)]))
                  }
                  onOpen={props.onOpen}
                  onToggleSelect={props.onToggleSelect}
                  onContextMenu={props.onContextMenu}
                />
              )),
            ];
          })}

          <div className="sticky left-0 z-10 border-r border-b border-[var(--border)] bg-[var(--bg-page)] px-3 py-2 text-xs font-semibold">
            {t("schichtplan.totalRowLabel")}
          </div>
          {days.map((day) => (
            <div
              key={`total-${day}`}
              data-testid="day-total"
              className="border-r border-b border-[var(--border)] bg-[var(--bg-page)] px-1 py-2 text-center text-xs font-semibold"
            >
              {hoursLabel(totals.get(day) ?? 0)}
            </div>
          ))}

          {openCount > 0 && (
            <>
              <div className="sticky left-0 z-10 flex items-center justify-between gap-1 border-r border-[var(--border)] bg-[var(--bg-card)] px-2 py-2 text-xs font-semibold text-red-700">
                <span className="truncate">{t("schichtplan.openShiftsTitle")}</span>
                <span className="shrink-0 rounded-full bg-red-600 px-2 py-0.5 text-[10px] text-white">
                  {t("schichtplan.countOpen", { count: openCount })}
                </span>
              </div>
              {days.map((day, col) => (
                <div
                  key={`open-${day}`}
                  data-testid="open-cell"
                  data-day={day}
                  className={`flex min-h-[48px] min-w-0 flex-col gap-1 border-r border-[var(--border)] bg-red-50 p-1 ${canPlan ? "cursor-pointer" : ""}`}
                  onClick={canPlan ? () => props.onCreateAt(day) : undefined}
                >
                  {openByDay[col]!.map((shift) => (
                    <ShiftChip
                      key={shift.id}
                      shift={shift}
                      source={{ kind: "open-row" }}
                      colour={props.colourOf(shift)}
                      selected={props.selectedShifts.has(shift.id)}
                      canPlan={canPlan}
                      onOpen={props.onOpen}
                      onToggleSelect={props.onToggleSelect}
                      onContextMenu={props.onContextMenu}
                    />
                  ))}
                </div>
              ))}
            </>
          )}
        </div>
      </div>

      <DragOverlay dropAnimation={{ duration: 200 }}>
        {dragging && (
          <div className="relative rotate-3 rounded-md bg-[var(--coral)] px-2 py-1 text-[11px] font-semibold text-white shadow-[var(--shadow-lg)]">
            {chipTime(dragging.shift.start_time)}-{chipTime(dragging.shift.end_time)}
            {props.selectedShifts.size > 1 && (
              <span className="absolute -top-2 -right-2 rounded-full bg-[#1A1A2E] px-1.5 text-[10px]">
                {props.selectedShifts.size}
              </span>
            )}
          </div>
        )}
      </DragOverlay>

      {canPlan && (
        <SelectionBars
          cells={pressing ? [] : cells}
          staff={staff}
          shiftCount={dragging ? 0 : props.selectedShifts.size}
          onCreateForCells={props.onCreateForCells}
          onClearCells={() => props.onCells(() => [])}
          onClearShifts={props.onClearSelection}
        />
      )}
    </DndContext>
  );
}
