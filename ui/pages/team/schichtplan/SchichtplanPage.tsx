import { Loader2 } from "lucide-react";
import { useCallback, useEffect, useMemo, useState, type MouseEvent } from "react";
import { ErrorState } from "../../../core/components/ErrorState";
import { showToast } from "../../../core/components/toasts";
import { venueDisplayName } from "../../../core/data/normalisers";
import {
  useCurrentAbsences,
  useShiftsWeek,
  useStaffList,
  useVenueSettings,
  useWorkAreas,
} from "../../../core/data/sharedQueries";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { useWeekNavigation } from "../../../core/format/useWeekNavigation";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { usePageAction } from "../../../core/shell/pageActions";
import type { Shift } from "../api";
import { AddShiftModal } from "../create/AddShiftModal";
import type { CreateContext } from "../create/createContext";
import { usePlanRights } from "../planRights";
import { useDeleteShift } from "../queries";
import { ALL_AREAS, areaColour, areaOf, planAreas, type AreaFilter } from "./areas";
import { selectionContext, type CellSelection } from "./cellSelection";
import { dropOutcome, type DropTarget } from "./drop";
import { ExchangePanel } from "./ExchangePanel";
import { MonthGrid } from "./MonthGrid";
import { PlanFooter } from "./PlanFooter";
import { PlanLegend, WeekSummary } from "./PlanLegend";
import { PlanToolbar, type PlanView } from "./PlanToolbar";
import type { ChipDragData } from "./ShiftChip";
import { ShiftContextMenu, deleteLabel } from "./ShiftContextMenu";
import { ShiftDrawer } from "./ShiftDrawer";
import { WeekGrid } from "./WeekGrid";
import {
  assignedIds,
  bucketByDay,
  chipTime,
  figures as planFigures,
  isActive,
  monthDays,
  needsPublishing,
  shownPeriod,
  staffName,
  stepDays,
  toDayString,
  weekDays,
} from "./grid";
import { usePlanDates } from "./usePlanDates";
import { usePlanMoves } from "./usePlanMoves";

/** The header's "new shift" button, offered only to whoever may plan. */
function NewShiftAction({ onRun }: { onRun: () => void }) {
  usePageAction("new-shift", onRun);
  return null;
}

/** The creation dialog's context for a copy of a shift: its day, area, times, break and people. */
function duplicateContext(shift: Shift, fallbackDay: string): CreateContext {
  return {
    days: [shift.date ?? fallbackDay],
    staffIds: assignedIds(shift),
    area: areaOf(shift) || undefined,
    start_time: shift.start_time ? chipTime(shift.start_time) : undefined,
    end_time: shift.end_time ? chipTime(shift.end_time) : undefined,
    break_minutes: shift.break_minutes,
  };
}

export default function SchichtplanPage() {
  const { t } = useI18n();
  const { canPlan, ownStaffId } = usePlanRights();
  const dates = usePlanDates();
  const [today] = useState(() => new Date());
  const todayString = toDayString(today);
  const week = useWeekNavigation();
  const [view, setView] = useState<PlanView>("week");
  const [monthOffset, setMonthOffset] = useState(0);
  const [dayCount, setDayCount] = useState(7);
  const [filter, setFilter] = useState<AreaFilter>(ALL_AREAS);
  const [availability, setAvailability] = useState(false);
  const [selection, setSelection] = useState<ReadonlySet<string>>(new Set());
  const [cells, setCells] = useState<CellSelection>([]);
  const [drawer, setDrawer] = useState<{ id: string; mode: "details" | "swap" } | null>(null);
  const [dialog, setDialog] = useState<{ open: boolean; context: CreateContext }>({
    open: false,
    context: { days: [], staffIds: [] },
  });
  const [menu, setMenu] = useState<{ shift: Shift; x: number; y: number } | null>(null);

  const month = useMemo(() => monthDays(monthOffset, today), [monthOffset, today]);
  const days = useMemo(
    () => (view === "week" ? weekDays(week.weekStart, dayCount) : month.days),
    [view, week.weekStart, dayCount, month.days],
  );
  const from = days[0]!;
  const to = days[days.length - 1]!;

  const shiftsQuery = useShiftsWeek(from, to);
  const staffQuery = useStaffList();
  const absencesQuery = useCurrentAbsences();
  const workAreasQuery = useWorkAreas();
  const venue = useVenueSettings();
  const removal = useDeleteShift();

  const shifts = useMemo(() => shiftsQuery.data ?? [], [shiftsQuery.data]);
  const staff = useMemo(() => (staffQuery.data ?? []).filter(isActive), [staffQuery.data]);
  const absences = useMemo(() => absencesQuery.data ?? [], [absencesQuery.data]);
  const areas = useMemo(() => planAreas(workAreasQuery.data, shifts), [workAreasQuery.data, shifts]);
  const colourOf = useCallback((shift: Shift) => areaColour(areaOf(shift), areas), [areas]);
  const buckets = useMemo(() => bucketByDay(shifts), [shifts]);
  // No figure before the shifts are here: a zero would pass for an empty week.
  const figures = useMemo(
    () => (shiftsQuery.data ? planFigures(buckets, days) : undefined),
    [shiftsQuery.data, buckets, days],
  );
  const unpublished = useMemo(() => shifts.filter(needsPublishing), [shifts]);
  const venueName = venueDisplayName(venue.data, t("dashboard.venueNamePlaceholder"));
  const drawerShift = drawer ? shifts.find((s) => s.id === drawer.id) : undefined;
  const nameOf = useCallback(
    (id: string) => {
      const member = staffQuery.data?.find((m) => m.id === id);
      return member ? staffName(member) : "?";
    },
    [staffQuery.data],
  );
  const moves = usePlanMoves(nameOf);

  const openCreate = useCallback((context: CreateContext) => setDialog({ open: true, context }), []);
  const openCreateAtStart = useCallback(() => openCreate({ days: [from], staffIds: [] }), [openCreate, from]);
  const clearSelections = useCallback(() => {
    setSelection(new Set());
    setCells([]);
  }, []);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => event.key === "Escape" && clearSelections();
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [clearSelections]);

  const toggleSelect = useCallback(
    (shift: Shift) =>
      setSelection((current) => {
        const next = new Set(current);
        if (!next.delete(shift.id)) next.add(shift.id);
        return next;
      }),
    [],
  );

  const judge = (drag: ChipDragData, target: DropTarget) =>
    dropOutcome(drag.shift, drag.source, target, { buckets, absences, nameOf });
  const onDrop = (drag: ChipDragData, target: DropTarget) => {
    const outcome = judge(drag, target);
    // A selection of open shifts goes to one person together; a staffed shift moves on its own.
    const group =
      outcome.kind === "assign" && selection.has(drag.shift.id)
        ? shifts.filter((s) => selection.has(s.id) && judge({ ...drag, shift: s }, target).kind === "assign")
        : [drag.shift];
    if (outcome.kind !== "nothing" && outcome.kind !== "refused") setSelection(new Set());
    moves.apply(drag.shift, outcome, group);
  };

  const onContextMenu = useCallback(
    (shift: Shift, event: MouseEvent) => setMenu({ shift, x: event.clientX, y: event.clientY }),
    [],
  );
  const deleteFromMenu = (shift: Shift) => {
    if (!window.confirm(t("schichtplan.confirmDeleteShift", { label: deleteLabel(shift) }))) return;
    removal.mutate(shift.id, {
      onSuccess: () => showToast(t("schichtplan.deletedToast"), { topic: "plan-notice" }),
      onError: (error) => moves.warn(refusalMessage(error, t("common.deleteFailed"), t)),
    });
  };

  const period = shownPeriod(days);
  const monthLabel = dates.month(month.days[0]!);
  const retry = () => {
    if (shiftsQuery.error) void shiftsQuery.refetch();
    if (staffQuery.error) void staffQuery.refetch();
  };
  const loadError = shiftsQuery.error ?? staffQuery.error;
  const away = view === "week" ? week.offset !== 0 : monthOffset !== 0;

  return (
    <div className="flex min-w-0 flex-col gap-3" data-testid="schichtplan-page" data-can-plan={canPlan}>
      {canPlan && <NewShiftAction onRun={openCreateAtStart} />}
      <PlanToolbar
        view={view}
        onView={setView}
        subtitle={`${venueName} · ${view === "week" ? t("schichtplan.weekNumberShort", { number: period.weeks }) : monthLabel}`}
        periodLabel={
          view === "week"
            ? t("schichtplan.weekNumberWithLabel", { number: period.weeks, label: period.dates })
            : monthLabel
        }
        onPrevious={view === "week" ? week.previous : () => setMonthOffset((m) => m - 1)}
        onNext={view === "week" ? week.next : () => setMonthOffset((m) => m + 1)}
        onToday={away ? (view === "week" ? week.today : () => setMonthOffset(0)) : undefined}
        dayCount={dayCount}
        onFewer={() => setDayCount((n) => stepDays(n, "fewer"))}
        onMore={() => setDayCount((n) => stepDays(n, "more"))}
        availability={availability}
        onAvailability={setAvailability}
        areas={areas}
        filter={filter}
        onFilter={setFilter}
        canPlan={canPlan}
        onAdd={openCreateAtStart}
      />
      {loadError && (
        <ErrorState
          error={loadError}
          onRetry={retry}
          retrying={shiftsQuery.isFetching || staffQuery.isFetching}
          variant="inline"
        />
      )}
      <div className="flex flex-wrap items-center gap-x-4 gap-y-1">
        <PlanLegend areas={areas} showOwn={!canPlan && Boolean(ownStaffId)} />
        {/* Always in the layout, so that loading does not move the grid. */}
        <span
          className={`ml-auto flex items-center gap-1 text-xs text-[var(--text-muted)] ${shiftsQuery.isFetching ? "" : "invisible"}`}
          aria-hidden={!shiftsQuery.isFetching}
        >
          <Loader2 size={12} className="animate-spin" /> {t("common.loading")}
        </span>
      </div>
      {view === "week" && figures && <WeekSummary figures={figures} weeks={period.weeks} />}
      {view === "week" ? (
        <WeekGrid
          days={days}
          today={todayString}
          staff={staff}
          staffLoading={staffQuery.isPending}
          buckets={buckets}
          filter={filter}
          colourOf={colourOf}
          absences={availability ? absences : null}
          canPlan={canPlan}
          ownStaffId={ownStaffId}
          cells={cells}
          onCells={setCells}
          selectedShifts={selection}
          judge={judge}
          onToggleSelect={toggleSelect}
          onClearSelection={() => setSelection(new Set())}
          onOpen={(shift) => setDrawer({ id: shift.id, mode: "details" })}
          onContextMenu={onContextMenu}
          onCreateAt={(day, staffId) => openCreate({ days: [day], staffIds: staffId ? [staffId] : [] })}
          onCreateForCells={() =>
            openCreate(
              selectionContext(
                cells,
                staff.map((m) => m.id),
                days,
              ),
            )
          }
          onDrop={onDrop}
        />
      ) : (
        <MonthGrid
          days={days}
          today={todayString}
          staff={staff}
          buckets={buckets}
          colourOf={colourOf}
          ownStaffId={canPlan ? undefined : ownStaffId}
          onOpen={(shift) => setDrawer({ id: shift.id, mode: "details" })}
        />
      )}
      {canPlan && <ExchangePanel />}
      <PlanFooter figures={figures} unpublished={canPlan ? unpublished : undefined} />

      {menu && (
        <ShiftContextMenu
          {...menu}
          onClose={() => setMenu(null)}
          onEdit={(shift) => setDrawer({ id: shift.id, mode: "details" })}
          onDuplicate={(shift) => openCreate(duplicateContext(shift, todayString))}
          onSwap={(shift) => setDrawer({ id: shift.id, mode: "swap" })}
          onDelete={deleteFromMenu}
        />
      )}
      {drawerShift && (
        <ShiftDrawer
          key={drawerShift.id}
          shift={drawerShift}
          venueName={venueName}
          readOnly={!canPlan}
          mode={drawer?.mode}
          onClose={() => setDrawer(null)}
        />
      )}
      {canPlan && (
        <AddShiftModal
          open={dialog.open}
          context={dialog.context}
          onClose={() => setDialog((d) => ({ ...d, open: false }))}
          onSaved={clearSelections}
        />
      )}
    </div>
  );
}
