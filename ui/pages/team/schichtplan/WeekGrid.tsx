import {
  DndContext,
  DragOverlay,
  PointerSensor,
  useSensor,
  useSensors,
  type DragEndEvent,
  type DragStartEvent,
} from "@dnd-kit/core";
import { format, parseISO } from "date-fns";
import { de } from "date-fns/locale";
import { X } from "lucide-react";
import { useEffect, useRef, useState, type MouseEvent } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Absence, Shift, StaffMember } from "../api";
import { buttonPrimary } from "../../../core/components/controlStyles";
import { ShiftChip, type ChipDragData } from "./ShiftChip";
import { WeekCell } from "./WeekCell";
import {
  cellShifts,
  chipTime,
  dayTotals,
  hoursLabel,
  isAbsent,
  openShiftsOf,
  parseCellId,
  staffName,
  type AreaFilter,
  type DayBuckets,
  type DragSource,
} from "./grid";

interface Props {
  days: string[];
  today: string;
  staff: StaffMember[];
  buckets: DayBuckets;
  filter: AreaFilter;
  absences: Absence[] | null;
  selectedShifts: ReadonlySet<string>;
  onToggleSelect: (shift: Shift) => void;
  onClearSelection: () => void;
  onOpen: (shift: Shift) => void;
  onContextMenu: (shift: Shift, event: MouseEvent) => void;
  onCreate: (day?: string) => void;
  onDrop: (shift: Shift, source: DragSource, target: { staffId: string; day: string }) => void;
}

const key = (row: number, col: number) => `${row}-${col}`;

export function WeekGrid(props: Props) {
  const { t } = useI18n();
  const { days, staff, buckets, filter } = props;
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 8 } }));
  const [dragging, setDragging] = useState<ChipDragData | null>(null);
  const [cells, setCells] = useState<string[]>([]);
  const [pressing, setPressing] = useState(false);

  const latest = useRef({ cells, days, onCreate: props.onCreate });
  latest.current = { cells, days, onCreate: props.onCreate };
  useEffect(() => {
    if (!pressing) return;
    // A press and release on one cell is a click: it opens the creation dialog for that day.
    const release = () => {
      setPressing(false);
      const { cells: current, days: shown, onCreate } = latest.current;
      if (current.length !== 1) return;
      setCells([]);
      onCreate(shown[Number(current[0]!.split("-")[1])]);
    };
    window.addEventListener("mouseup", release, { once: true });
    return () => window.removeEventListener("mouseup", release);
  }, [pressing]);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") setCells([]);
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, []);

  const onDragStart = (event: DragStartEvent) => {
    const data = event.active.data.current as ChipDragData;
    setDragging(data);
    if (!props.selectedShifts.has(data.shift.id)) props.onClearSelection();
  };
  const onDragEnd = (event: DragEndEvent) => {
    setDragging(null);
    const data = event.active.data.current as ChipDragData | undefined;
    const target = event.over ? parseCellId(String(event.over.id)) : undefined;
    if (data && target) props.onDrop(data.shift, data.source, target);
  };

  const totals = dayTotals(buckets, staff, days, filter);
  const openByDay = days.map((day) => openShiftsOf(buckets, day));
  const openCount = openByDay.reduce((n, list) => n + list.length, 0);
  const columns = `220px repeat(${days.length}, minmax(96px, 1fr))`;
  const selectedRows = new Set(cells.map((c) => c.split("-")[0]));
  const selectedCols = new Set(cells.map((c) => c.split("-")[1]));
  const count = props.selectedShifts.size;

  return (
    <DndContext
      sensors={sensors}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
      onDragCancel={() => setDragging(null)}
    >
      <div
        className="overflow-x-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]"
        data-testid="week-grid"
      >
        <div className="grid min-w-max" style={{ gridTemplateColumns: columns }}>
          <div className="sticky top-0 left-0 z-20 border-r border-b border-[var(--border)] bg-[var(--bg-card)] px-3 py-2 text-xs font-semibold text-[var(--text-secondary)]">
            {t("schichtplan.staffLabel")}
          </div>
          {days.map((day) => {
            const date = parseISO(day);
            const isToday = day === props.today;
            return (
              <div
                key={day}
                className={`sticky top-0 z-10 border-r border-b border-[var(--border)] px-2 py-2 text-center text-xs ${isToday ? "bg-[var(--coral-light)] text-[var(--coral-dark)]" : "bg-[var(--bg-card)]"}`}
              >
                <div className="font-medium">{format(date, "EEE", { locale: de })}</div>
                <div className="text-base font-semibold">{format(date, "d")}</div>
                {isToday && <div className="text-[10px] font-semibold">{t("schichtplan.todayBadge")}</div>}
              </div>
            );
          })}

          {staff.length === 0 && (
            <div
              className="px-3 py-6 text-sm text-[var(--text-muted)]"
              style={{ gridColumn: `1 / span ${days.length + 1}` }}
            >
              {t("schichtplan.noStaffFound")}
            </div>
          )}
          {staff.map((member, row) => {
            const name = staffName(member);
            const sub = member.employment_type || member.role || "—";
            return [
              <div
                key={`${member.id}-name`}
                data-testid="staff-row"
                className={`animate-fade-up sticky left-0 z-10 flex items-center gap-2 border-r border-b border-[var(--border)] px-3 py-1.5 ${selectedRows.has(String(row)) ? "bg-[var(--coral-light-subtle)]" : "bg-[var(--bg-card)]"}`}
                style={{ animationDelay: `${row * 25}ms` }}
              >
                <Avatar name={name} size={28} />
                <div className="min-w-0">
                  <div className="truncate text-sm font-medium">{name}</div>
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
                  buckets={buckets}
                  absent={props.absences ? isAbsent(props.absences, member.id, day) : undefined}
                  selectedCell={cells.includes(key(row, col))}
                  selectedShifts={props.selectedShifts}
                  onCellDown={() => {
                    setCells([key(row, col)]);
                    setPressing(true);
                  }}
                  onCellEnter={() =>
                    pressing && setCells((c) => (c.includes(key(row, col)) ? c : [...c, key(row, col)]))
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
              className="border-r border-b border-[var(--border)] bg-[var(--bg-page)] px-2 py-2 text-center text-xs font-semibold"
            >
              {hoursLabel(totals.get(day) ?? 0)}
            </div>
          ))}

          {openCount > 0 && (
            <>
              <div className="sticky left-0 z-10 flex items-center justify-between border-r border-[var(--border)] bg-red-50 px-3 py-2 text-xs font-semibold text-red-700">
                {t("schichtplan.openShiftsTitle")}
                <span className="rounded-full bg-red-600 px-2 py-0.5 text-[10px] text-white">
                  {t("schichtplan.countOpen", { count: openCount })}
                </span>
              </div>
              {days.map((day, col) => (
                <div
                  key={`open-${day}`}
                  data-testid="open-cell"
                  data-day={day}
                  className="flex min-h-[48px] cursor-pointer flex-col gap-1 border-r border-[var(--border)] bg-red-50/40 p-1"
                  onClick={() => props.onCreate(day)}
                >
                  {openByDay[col]!.map((shift) => (
                    <ShiftChip
                      key={shift.id}
                      shift={shift}
                      source="open-row"
                      rowKey="open"
                      selected={props.selectedShifts.has(shift.id)}
                      onOpen={props.onOpen}
                      onToggleSelect={props.onToggleSelect}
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
            {count > 1 && (
              <span className="absolute -top-2 -right-2 rounded-full bg-[#1A1A2E] px-1.5 text-[10px]">{count}</span>
            )}
          </div>
        )}
      </DragOverlay>

      {cells.length > 1 && !pressing && (
        <div className="fixed bottom-6 left-1/2 z-40 flex -translate-x-1/2 items-center gap-3 rounded-full bg-[#1A1A2E] px-5 py-2.5 text-sm text-white shadow-[var(--shadow-lg)]">
          <span>
            {t("schichtplan.cellsSelected", { count: cells.length })} ·{" "}
            {[
              t("schichtplan.selectedStaffCount", { count: selectedRows.size }),
              t("schichtplan.selectedDaysCount", { count: selectedCols.size }),
            ].join(", ")}
          </span>
          <span className="flex -space-x-2">
            {[...selectedRows].slice(0, 5).map((r) => (
              <Avatar key={r} name={staffName(staff[Number(r)] ?? { display_name: "?" })} size={22} />
            ))}
            {selectedRows.size > 5 && <span className="pl-3 text-xs">+{selectedRows.size - 5}</span>}
          </span>
          <button
            type="button"
            className={buttonPrimary}
            onClick={() => {
              const col = Number(cells[0]!.split("-")[1]);
              setCells([]);
              props.onCreate(days[col] ?? days[0]);
            }}
          >
            {t("schichtplan.addShiftForCells", { count: cells.length })}
          </button>
          <button type="button" aria-label="×" onClick={() => setCells([])}>
            <X size={16} />
          </button>
        </div>
      )}
      {count > 1 && !dragging && (
        <div className="fixed bottom-6 left-1/2 z-40 flex -translate-x-1/2 items-center gap-3 rounded-full bg-[#1A1A2E] px-5 py-2.5 text-sm text-white shadow-[var(--shadow-lg)]">
          <span className="font-semibold">{t("schichtplan.shiftsSelected", { count })}</span>
          <span className="text-white/70">{t("schichtplan.dragToMoveHint")}</span>
          <button type="button" aria-label="×" onClick={props.onClearSelection}>
            <X size={16} />
          </button>
        </div>
      )}
    </DndContext>
  );
}
