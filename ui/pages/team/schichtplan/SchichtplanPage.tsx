import { format } from "date-fns";
import { de } from "date-fns/locale";
import { Loader2 } from "lucide-react";
import { useCallback, useEffect, useMemo, useState, type MouseEvent } from "react";
import { ErrorState } from "../../../core/components/ErrorState";
import { showToast } from "../../../core/components/toasts";
import { venueDisplayName } from "../../../core/data/normalisers";
import { useCurrentAbsences, useShiftsWeek, useStaffList, useVenueSettings } from "../../../core/data/sharedQueries";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { useWeekNavigation } from "../../../core/format/useWeekNavigation";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { usePageAction } from "../../../core/shell/pageActions";
import type { Shift } from "../api";
import { AddShiftModal } from "../create/AddShiftModal";
import { useAssignShifts, useDeleteShift } from "../queries";
import { ExchangePanel } from "./ExchangePanel";
import { MonthGrid } from "./MonthGrid";
import { PlanFooter } from "./PlanFooter";
import { PlanLegend, WeekSummary } from "./PlanLegend";
import { PlanToolbar, type PlanView } from "./PlanToolbar";
import { ShiftContextMenu, deleteLabel } from "./ShiftContextMenu";
import { ShiftDrawer } from "./ShiftDrawer";
import { WeekGrid } from "./WeekGrid";
import {
  bucketByDay,
  dropOutcome,
  figures as planFigures,
  isActive,
  isUnpublished,
  monthDays,
  stepDays,
  toDayString,
  weekDays,
  type AreaFilter,
  type DragSource,
} from "./grid";

/** Why a move or a change did not happen; seen wherever the plan has been scrolled to. */
const notice = (text: string) => showToast(text, { tone: "warning", topic: "plan-notice", duration: 4000 });

export default function SchichtplanPage() {
  const { t } = useI18n();
  const [today] = useState(() => new Date());
  const todayString = toDayString(today);
  const week = useWeekNavigation();
  const [view, setView] = useState<PlanView>("week");
  const [monthOffset, setMonthOffset] = useState(0);
  const [dayCount, setDayCount] = useState(7);
  const [filter, setFilter] = useState<AreaFilter>("Alle");
  const [availability, setAvailability] = useState(false);
  const [selection, setSelection] = useState<ReadonlySet<string>>(new Set());
  const [drawerId, setDrawerId] = useState<string | null>(null);
  const [dialog, setDialog] = useState<{ open: boolean; day?: string }>({ open: false });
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
  const venue = useVenueSettings();
  const removal = useDeleteShift();
  const assignment = useAssignShifts();

  const shifts = useMemo(() => shiftsQuery.data ?? [], [shiftsQuery.data]);
  const staff = useMemo(() => (staffQuery.data ?? []).filter(isActive), [staffQuery.data]);
  const buckets = useMemo(() => bucketByDay(shifts), [shifts]);
  const figures = useMemo(() => planFigures(buckets, days), [buckets, days]);
  const unpublished = useMemo(() => shifts.filter(isUnpublished), [shifts]);
  const venueName = venueDisplayName(venue.data, t("dashboard.venueNamePlaceholder"));
  const drawerShift = drawerId ? shifts.find((s) => s.id === drawerId) : undefined;

  const openCreate = useCallback((day?: string) => setDialog({ open: true, day }), []);
  usePageAction("new-shift", openCreate);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => event.key === "Escape" && setSelection(new Set());
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, []);

  const toggleSelect = useCallback(
    (shift: Shift) =>
      setSelection((current) => {
        const next = new Set(current);
        if (!next.delete(shift.id)) next.add(shift.id);
        return next;
      }),
    [],
  );

  const onDrop = async (shift: Shift, source: DragSource, target: { staffId: string; day: string }) => {
    const group = selection.size > 1 && selection.has(shift.id) ? shifts.filter((s) => selection.has(s.id)) : [shift];
    const outcomes = group.map((s) => ({ shift: s, outcome: dropOutcome(s, source, target, buckets) }));
    const refusal = outcomes.map((o) => o.outcome).find((o) => o.kind === "notice");
    const assigns = outcomes.filter((o) => o.outcome.kind === "assign");
    if (assigns.length === 0) {
      if (refusal?.kind === "notice") notice(t(refusal.key));
      return;
    }
    setSelection(new Set());
    const results = await assignment.mutateAsync({
      shiftIds: assigns.map((o) => o.shift.id),
      staffId: target.staffId,
    });
    const failed = results.find((r): r is PromiseRejectedResult => r.status === "rejected");
    if (failed) notice(refusalMessage(failed.reason, t("schichtplan.assignFailed"), t));
    else if (refusal?.kind === "notice") notice(t(refusal.key));
  };

  const onContextMenu = useCallback(
    (shift: Shift, event: MouseEvent) => setMenu({ shift, x: event.clientX, y: event.clientY }),
    [],
  );
  const deleteFromMenu = (shift: Shift) => {
    if (!window.confirm(t("schichtplan.confirmDeleteShift", { label: deleteLabel(shift) }))) return;
    removal.mutate(shift.id, {
      onSuccess: () => showToast(t("schichtplan.deletedToast")),
      onError: (error) => notice(refusalMessage(error, t("common.deleteFailed"), t)),
    });
  };

  const monthLabel = format(month.first, "LLLL yyyy", { locale: de });
  const retry = () => {
    if (shiftsQuery.error) void shiftsQuery.refetch();
    if (staffQuery.error) void staffQuery.refetch();
  };
  const loadError = shiftsQuery.error ?? staffQuery.error;

  return (
    <div className="flex flex-col gap-4 p-4 md:p-6" data-testid="schichtplan-page">
      <PlanToolbar
        view={view}
        onView={setView}
        subtitle={`${venueName} · ${view === "week" ? t("schichtplan.weekNumberShort", { number: week.weekNumber }) : monthLabel}`}
        periodLabel={
          view === "week"
            ? t("schichtplan.weekNumberWithLabel", { number: week.weekNumber, label: week.weekLabel })
            : monthLabel
        }
        onPrevious={view === "week" ? week.previous : () => setMonthOffset((m) => m - 1)}
        onNext={view === "week" ? week.next : () => setMonthOffset((m) => m + 1)}
        dayCount={dayCount}
        onFewer={() => setDayCount((n) => stepDays(n, "fewer"))}
        onMore={() => setDayCount((n) => stepDays(n, "more"))}
        availability={availability}
        onAvailability={setAvailability}
        filter={filter}
        onFilter={setFilter}
        onAdd={() => openCreate()}
      />
      {loadError && (
        <ErrorState
          error={loadError}
          onRetry={retry}
          retrying={shiftsQuery.isFetching || staffQuery.isFetching}
          variant="inline"
        />
      )}
      <div className="flex flex-wrap items-center gap-4">
        <PlanLegend />
        {shiftsQuery.isFetching && (
          <span className="ml-auto flex items-center gap-1 text-xs text-[var(--text-muted)]">
            <Loader2 size={12} className="animate-spin" /> {t("common.loading")}
          </span>
        )}
      </div>
      {view === "week" && <WeekSummary figures={figures} weekNumber={week.weekNumber} />}
      {view === "week" ? (
        <WeekGrid
          days={days}
          today={todayString}
          staff={staff}
          buckets={buckets}
          filter={filter}
          absences={availability ? (absencesQuery.data ?? []) : null}
          selectedShifts={selection}
          onToggleSelect={toggleSelect}
          onClearSelection={() => setSelection(new Set())}
          onOpen={(shift) => setDrawerId(shift.id)}
          onContextMenu={onContextMenu}
          onCreate={openCreate}
          onDrop={onDrop}
        />
      ) : (
        <MonthGrid
          days={days}
          today={todayString}
          staff={staff}
          buckets={buckets}
          onOpen={(shift) => setDrawerId(shift.id)}
        />
      )}
      <ExchangePanel />
      <PlanFooter figures={figures} unpublished={unpublished} />

      {menu && (
        <ShiftContextMenu
          {...menu}
          onClose={() => setMenu(null)}
          onEdit={(shift) => setDrawerId(shift.id)}
          onDuplicate={(shift) => openCreate(shift.date ?? todayString)}
          onDelete={deleteFromMenu}
        />
      )}
      {drawerShift && (
        <ShiftDrawer key={drawerShift.id} shift={drawerShift} venueName={venueName} onClose={() => setDrawerId(null)} />
      )}
      <AddShiftModal open={dialog.open} defaultDate={dialog.day} onClose={() => setDialog({ open: false })} />
    </div>
  );
}
