import { LayoutGrid } from "lucide-react";
import { useState } from "react";
import { BackendUnavailable } from "../../../core/components/BackendUnavailable";
import { Spinner } from "../../../core/components/Spinner";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { ResSubNav } from "../ResSubNav";
import { useAreaTables, useAreas, useTodaysReservations, useUpdateTable } from "../areaQueries";
import { GRID, ZOOM, zoomStep, type Point } from "./geometry";
import { statusCounts, tableDay } from "./liveStatus";
import { PlanCanvas } from "./PlanCanvas";
import { PlanToolbar, type PlanMode, type SaveState } from "./PlanToolbar";
import { TablePanel } from "./TablePanel";
import { useTablePositions } from "./useTablePositions";
import { useVenueNow } from "./useVenueNow";

/** The floor plan of one area: tables dragged into place in edit mode, their state today in live mode. */
export default function TischplanPage() {
  const { t } = useI18n();
  const areas = useAreas();
  const [chosenId, setChosenId] = useState<string>();
  const areaId = chosenId ?? areas.data?.[0]?.id;
  const tables = useAreaTables(areaId);
  const [mode, setMode] = useState<PlanMode>("live");
  const [zoom, setZoom] = useState<number>(ZOOM.start);
  const [grid, setGrid] = useState(true);
  const [selectedId, setSelectedId] = useState<string>();
  const { positionOf, place } = useTablePositions(areaId, tables.data);
  const move = useUpdateTable(areaId ?? "");
  const now = useVenueNow();
  const live = useTodaysReservations(areaId, now.today, mode === "live");

  // A failed load must not read as "every table free": without the day, no table has a state.
  const reservations = live.data?.reservations;
  const dayOf = (tableId: string) => (reservations ? tableDay(reservations, tableId, now.minute) : undefined);
  const tableList = tables.data ?? [];
  const counts = reservations
    ? statusCounts(tableList.map((table) => tableDay(reservations, table.id, now.minute).status))
    : undefined;
  const selected = mode === "live" ? tableList.find((table) => table.id === selectedId) : undefined;

  const save: SaveState = move.isPending ? "saving" : move.isError ? "failed" : move.isSuccess ? "saved" : "idle";
  const onMove = (tableId: string, from: Point, to: Point) => {
    place(tableId, to);
    // The tile goes back where it was saved last, so the plan never shows an unsaved layout. Each
    // move has its own promise: a failure is undone even when another move started meanwhile.
    move.mutateAsync({ tableId, change: { pos_x: to.x, pos_y: to.y } }).catch(() => place(tableId, from));
  };
  const chooseArea = (id: string) => {
    setChosenId(id);
    setSelectedId(undefined);
    move.reset();
  };
  const chooseMode = (next: PlanMode) => {
    setMode(next);
    setSelectedId(undefined);
  };

  let body;
  if (areas.isError || tables.isError) {
    body = <BackendUnavailable what={t("tische.title")} />;
  } else if (areas.isPending || (areaId && tables.isPending)) {
    body = (
      <div className="flex h-[60vh] items-center justify-center" aria-busy="true">
        <Spinner size={32} />
      </div>
    );
  } else if (tableList.length === 0) {
    body = (
      <div className="flex h-[50vh] flex-col items-center justify-center gap-2 text-center text-[var(--text-secondary)]">
        <LayoutGrid size={56} className="text-[var(--border-strong)]" aria-hidden="true" />
        <p className="font-semibold text-[var(--text-primary)]">{t("tischplan.noTablesInArea")}</p>
        <p className="text-sm">{t("tischplan.createTablesHint")}</p>
      </div>
    );
  } else {
    body = (
      <div className="flex items-start gap-4">
        <div className="min-w-0 flex-1">
          <PlanCanvas
            tables={tableList}
            positionOf={positionOf}
            zoom={zoom}
            grid={grid}
            editing={mode === "edit"}
            statusOf={(tableId) => dayOf(tableId)?.status}
            selectedId={selected?.id}
            onSelect={setSelectedId}
            onMove={onMove}
          />
          {mode === "edit" && (
            <p className="mt-2 text-xs text-[var(--text-muted)]">{t("tischplan.editHint", { snap: GRID })}</p>
          )}
        </div>
        {selected && <TablePanel table={selected} day={dayOf(selected.id)} onClose={() => setSelectedId(undefined)} />}
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-4" data-testid="tischplan-page">
      <ResSubNav />
      {areas.data && areas.data.length > 1 && (
        <div className="flex flex-wrap gap-2">
          {areas.data.map((area) => (
            <button
              key={area.id}
              type="button"
              aria-pressed={area.id === areaId}
              onClick={() => chooseArea(area.id)}
              className={`rounded-full border px-4 py-1.5 text-sm font-medium ${
                area.id === areaId
                  ? "border-[var(--coral)] bg-[var(--coral)] text-white"
                  : "border-[var(--border-strong)] hover:bg-[var(--bg-card-hover)]"
              }`}
            >
              {area.name}
            </button>
          ))}
        </div>
      )}
      <PlanToolbar
        mode={mode}
        onMode={chooseMode}
        grid={grid}
        onGrid={() => setGrid((on) => !on)}
        zoom={zoom}
        onZoom={(direction) => setZoom((value) => zoomStep(value, direction))}
        counts={counts}
        save={save}
      />
      {mode === "live" && live.isError && <BackendUnavailable what={t("nav.reservierungen")} />}
      {body}
    </div>
  );
}
