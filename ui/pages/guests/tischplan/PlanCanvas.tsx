import { DndContext, PointerSensor, useSensor, useSensors, type DragEndEvent } from "@dnd-kit/core";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Table } from "../areasApi";
import { CANVAS, DRAG_THRESHOLD, GRID, dropPosition, type Point } from "./geometry";
import type { TableStatus } from "./liveStatus";
import { TableTile } from "./TableTile";

interface Props {
  tables: readonly Table[];
  positionOf: (tableId: string) => Point;
  zoom: number;
  grid: boolean;
  editing: boolean;
  statusOf: (tableId: string) => TableStatus | undefined;
  selectedId: string | undefined;
  onSelect: (tableId: string | undefined) => void;
  onMove: (tableId: string, from: Point, to: Point) => void;
}

const gridLines =
  "linear-gradient(to right, var(--border) 1px, transparent 1px), linear-gradient(to bottom, var(--border) 1px, transparent 1px)";

/** The area's canvas, drawn at the zoom from its top-left corner inside a scrolling frame. */
export function PlanCanvas({ tables, positionOf, zoom, grid, editing, statusOf, selectedId, onSelect, onMove }: Props) {
  const { t } = useI18n();
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: DRAG_THRESHOLD } }));
  const onDragEnd = ({ active, delta }: DragEndEvent) => {
    const tableId = String(active.id);
    const from = positionOf(tableId);
    const to = dropPosition(from, delta, zoom);
    if (to.x !== from.x || to.y !== from.y) onMove(tableId, from, to);
  };
  return (
    <div className="overflow-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-page)]">
      <div style={{ width: CANVAS.width * zoom, height: CANVAS.height * zoom }}>
        <DndContext sensors={sensors} onDragEnd={onDragEnd}>
          <div
            role="region"
            aria-label={t("reservations.tabTablePlan")}
            data-testid="plan-canvas"
            className="relative origin-top-left bg-[var(--bg-card)]"
            style={{
              width: CANVAS.width,
              height: CANVAS.height,
              transform: `scale(${zoom})`,
              backgroundImage: grid ? gridLines : undefined,
              backgroundSize: grid ? `${GRID}px ${GRID}px` : undefined,
            }}
            onClick={() => onSelect(undefined)}
          >
            {tables.map((table) => (
              <TableTile
                key={table.id}
                table={table}
                position={positionOf(table.id)}
                zoom={zoom}
                editing={editing}
                status={statusOf(table.id)}
                selected={selectedId === table.id}
                onSelect={() => onSelect(table.id)}
              />
            ))}
          </div>
        </DndContext>
      </div>
    </div>
  );
}
