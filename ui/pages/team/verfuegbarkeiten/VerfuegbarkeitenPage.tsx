import { useMemo, useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { EmptyState } from "../../../core/components/EmptyState";
import { ErrorState } from "../../../core/components/ErrorState";
import { showToast } from "../../../core/components/toasts";
import { useAbsencesMonth, useShiftsMonth, useStaffList } from "../../../core/data/sharedQueries";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { usePlanRights } from "../planRights";
import { useAvailabilities, useBulkAvailability } from "../availabilityQueries";
import { AbsenceDialog } from "./AbsenceDialog";
import { AvailabilityGrid } from "./AvailabilityGrid";
import type { BulkCell, BulkState } from "./bulkChange";
import { cellLooks, legendOrder } from "./cellLooks";
import { cellKey, computeStates, filterMembers, monthAt, monthDays, rectangle, type CellState } from "./grid";
import { MonthToolbar, type GridFilter } from "./MonthToolbar";
import { SelectionBar } from "./SelectionBar";

const without = <T,>(set: ReadonlySet<T>, values: Iterable<T>) => {
  const next = new Set(set);
  for (const value of values) next.delete(value);
  return next;
};

export default function VerfuegbarkeitenPage() {
  const { t } = useI18n();
  const today = todayIn(useVenueZone());
  const { canPlan, ownStaffId } = usePlanRights();
  const [offset, setOffset] = useState(0);
  const month = monthAt(today, offset);
  const days = useMemo(() => monthDays(month), [month]);
  const from = days[0] ?? "";
  const to = days.at(-1) ?? "";

  const staffQuery = useStaffList();
  const shifts = useShiftsMonth(from, to);
  const absences = useAbsencesMonth(from, to);
  const availabilities = useAvailabilities(from, to);
  const bulk = useBulkAvailability();

  const [filter, setFilter] = useState<GridFilter>({ search: "", areas: [], hidden: [] });
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [anchor, setAnchor] = useState<{ row: number; col: number } | null>(null);
  // Changes sent but not yet read back; a failed one is taken back and its cell marked.
  const [overrides, setOverrides] = useState<ReadonlyMap<string, CellState>>(new Map());
  const [failed, setFailed] = useState<ReadonlySet<string>>(new Set());
  const [absenceFor, setAbsenceFor] = useState<string | null>(null);

  const staff = useMemo(() => staffQuery.data ?? [], [staffQuery.data]);
  const members = useMemo(() => filterMembers(staff, filter), [staff, filter]);
  const memberIds = useMemo(() => members.map((m) => m.id), [members]);
  const computed = useMemo(
    () =>
      computeStates(
        staff.map((m) => m.id),
        days,
        shifts.data ?? [],
        absences.data ?? [],
        availabilities.data ?? [],
      ),
    [staff, days, shifts.data, absences.data, availabilities.data],
  );
  const canEdit = (staffId: string) => canPlan || staffId === ownStaffId;
  const stateOf = (staffId: string, day: string): CellState => {
    const key = cellKey(staffId, day);
    const state = overrides.get(key) ?? computed.get(key) ?? "empty";
    return state !== "empty" && filter.hidden.includes(state) ? "empty" : state;
  };

  const changeMonth = (next: number) => {
    setOffset(next);
    setSelected(new Set());
    setAnchor(null);
  };

  const onCell = (row: number, col: number, extend: boolean) => {
    const key = cellKey(memberIds[row] ?? "", days[col] ?? "");
    if (extend && anchor) {
      const area = rectangle(anchor, { row, col }, memberIds, days).filter((k) => canEdit(k.split("|")[0] ?? ""));
      setSelected((current) => new Set([...current, ...area]));
      return;
    }
    setSelected((current) => (current.has(key) ? without(current, [key]) : new Set([...current, key])));
    setAnchor({ row, col });
  };

  const choose = (state: BulkState) => {
    const cells: BulkCell[] = [...selected].map((key) => {
      const [staffId = "", day = ""] = key.split("|");
      return { key, staffId, day };
    });
    const keys = cells.map((c) => c.key);
    setOverrides((current) => new Map([...current, ...keys.map((k) => [k, state] as const)]));
    setFailed((current) => without(current, keys));
    setSelected(new Set());
    setAnchor(null);
    bulk.mutate(
      {
        cells,
        state,
        onFailure: (cell) => {
          setOverrides((current) => {
            const next = new Map(current);
            next.delete(cell.key);
            return next;
          });
          setFailed((current) => new Set([...current, cell.key]));
        },
      },
      {
        // The lists have been read again by now: what was saved shows from them.
        onSuccess: (outcome) => {
          setOverrides((current) => {
            const next = new Map(current);
            for (const cell of outcome.done) next.delete(cell.key);
            return next;
          });
          if (outcome.failed.length === 0) {
            const count = cells.length;
            showToast(
              t(count === 1 ? "verfuegbarkeiten.daysUpdatedOne" : "verfuegbarkeiten.daysUpdatedMany", { count }),
            );
            return;
          }
          const detail = errorToMessage(outcome.failed[0]?.error, t("api.actionFailed"), t) ?? "";
          showToast(t("availability.bulkFailed", { failed: outcome.failed.length, count: cells.length, detail }), {
            tone: "error",
            duration: 8000,
          });
        },
      },
    );
  };

  const loadError = staffQuery.error ?? shifts.error ?? absences.error ?? availabilities.error;
  const retry = () => {
    for (const query of [staffQuery, shifts, absences, availabilities]) if (query.error) void query.refetch();
  };
  const loading = staffQuery.isLoading || shifts.isLoading || absences.isLoading || availabilities.isLoading;
  const absenceMembers = staff.filter((m) => canEdit(m.id));
  const firstSelected = [...selected][0]?.split("|");

  return (
    <div className="flex flex-col gap-4" data-testid="availability-page">
      <MonthToolbar
        month={month}
        days={days}
        offset={offset}
        onOffset={changeMonth}
        filter={filter}
        onFilter={setFilter}
        onAddAbsence={() => setAbsenceFor(firstSelected?.[0] ?? (canPlan ? "" : (ownStaffId ?? "")))}
      />
      <ul
        className="flex flex-wrap gap-4 text-xs text-[var(--text-secondary)]"
        aria-label={t("verfuegbarkeiten.hideCellTypes")}
      >
        {legendOrder.map((state) => (
          <li key={state} className="flex items-center gap-1.5">
            {state === "available" ? (
              <span className="mx-1 h-2 w-2 rounded-full bg-emerald-500" />
            ) : (
              <span
                className={`flex h-4 w-4 items-center justify-center rounded text-[10px] font-bold ${cellLooks[state].tile}`}
              >
                {cellLooks[state].mark}
              </span>
            )}
            {t(cellLooks[state].legend)}
          </li>
        ))}
      </ul>
      <section className="min-w-0 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-2">
        {loadError ? (
          <ErrorState error={loadError} onRetry={retry} />
        ) : !loading && members.length === 0 ? (
          <EmptyState message={t("verfuegbarkeiten.noStaffFound")} subtext={t("verfuegbarkeiten.noStaffHint")} />
        ) : (
          <AvailabilityGrid
            members={members}
            days={days}
            today={today}
            loading={loading}
            stateOf={stateOf}
            selected={selected}
            failed={failed}
            canEdit={canEdit}
            onCell={onCell}
          />
        )}
      </section>
      {selected.size > 0 && (
        <SelectionBar
          count={selected.size}
          busy={bulk.isPending}
          onChoose={choose}
          onClear={() => {
            setSelected(new Set());
            setAnchor(null);
          }}
        />
      )}
      {absenceFor !== null && (
        <AbsenceDialog
          members={absenceMembers}
          initialStaffId={absenceFor || undefined}
          initialDay={firstSelected?.[1] ?? today}
          today={today}
          onClose={() => setAbsenceFor(null)}
        />
      )}
    </div>
  );
}
