import { Grid3x3, Loader2, Minus, Plus } from "lucide-react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { ZOOM } from "./geometry";
import type { TableStatus } from "./liveStatus";
import { statusLook } from "./statusLook";

export type PlanMode = "live" | "edit";
export type SaveState = "idle" | "saving" | "saved" | "failed";

interface Props {
  mode: PlanMode;
  onMode: (mode: PlanMode) => void;
  grid: boolean;
  onGrid: () => void;
  zoom: number;
  onZoom: (direction: 1 | -1) => void;
  /** Live mode: the count of each status; undefined while today's reservations are unknown. */
  counts: Record<TableStatus, number> | undefined;
  save: SaveState;
}

const iconButton =
  "inline-flex h-8 w-8 items-center justify-center rounded-[var(--radius-sm)] border border-[var(--border-strong)] hover:bg-[var(--bg-card-hover)] disabled:cursor-not-allowed disabled:opacity-40";

export function PlanToolbar({ mode, onMode, grid, onGrid, zoom, onZoom, counts, save }: Props) {
  const { t } = useI18n();
  const modeButton = (value: PlanMode, label: string) => (
    <button
      type="button"
      aria-pressed={mode === value}
      onClick={() => onMode(value)}
      className={`rounded-[var(--radius-sm)] px-3 py-1.5 text-sm font-medium ${
        mode === value ? "bg-[var(--coral)] text-white" : "text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"
      }`}
      data-testid={`plan-mode-${value}`}
    >
      {label}
    </button>
  );
  return (
    <div className="flex flex-wrap items-center gap-3">
      <div className="flex rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-card)] p-0.5">
        {modeButton("live", t("tischplan.live"))}
        {modeButton("edit", t("common.edit"))}
      </div>
      <button
        type="button"
        className={`${iconButton} ${grid ? "text-[var(--coral)]" : "text-[var(--text-secondary)]"}`}
        title={t("tischplan.gridTooltip")}
        aria-label={t("tischplan.gridTooltip")}
        aria-pressed={grid}
        onClick={onGrid}
      >
        <Grid3x3 size={16} />
      </button>
      <div className="flex items-center gap-1.5">
        <button
          type="button"
          className={iconButton}
          aria-label={t("tischplan.zoomOut")}
          disabled={zoom <= ZOOM.min}
          onClick={() => onZoom(-1)}
        >
          <Minus size={16} />
        </button>
        <span className="w-12 text-center text-sm tabular-nums" data-testid="plan-zoom">
          {Math.round(zoom * 100)} %
        </span>
        <button
          type="button"
          className={iconButton}
          aria-label={t("tischplan.zoomIn")}
          disabled={zoom >= ZOOM.max}
          onClick={() => onZoom(1)}
        >
          <Plus size={16} />
        </button>
      </div>
      <div className="ml-auto flex flex-wrap items-center gap-4 text-sm" role="status" data-testid="plan-status">
        {mode === "edit" && save === "saving" && (
          <span className="flex items-center gap-1.5 text-[var(--text-secondary)]">
            <Loader2 size={14} className="animate-spin" aria-hidden="true" />
            {t("veranstaltungen.saving")}
          </span>
        )}
        {mode === "edit" && save === "saved" && (
          <span className="text-[var(--status-success)]">{t("tischplan.saved")}</span>
        )}
        {mode === "edit" && save === "failed" && (
          <span className="text-[var(--status-danger)]">⚠ {t("tischplan.moveFailed")}</span>
        )}
        {mode === "live" &&
          counts &&
          (Object.keys(statusLook) as TableStatus[]).map((status) => (
            <span key={status} className="flex items-center gap-1.5" data-testid={`plan-count-${status}`}>
              <span className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: statusLook[status].colour }} />
              <span className="font-semibold tabular-nums">{counts[status]}</span>
              <span className="text-[var(--text-secondary)]">{t(statusLook[status].label)}</span>
            </span>
          ))}
      </div>
    </div>
  );
}
