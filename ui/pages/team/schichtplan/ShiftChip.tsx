import { useDraggable } from "@dnd-kit/core";
import { Sparkles } from "lucide-react";
import type { CSSProperties, MouseEvent } from "react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { areaOf } from "./areas";
import type { DragSource } from "./drop";
import { chipTime, isUnpublished } from "./grid";

export interface ChipDragData {
  shift: Shift;
  source: DragSource;
}

interface Props {
  shift: Shift;
  source: DragSource;
  colour: string;
  selected: boolean;
  /** Planning is allowed: the chip drags, takes Ctrl-clicks into the selection and has its menu. */
  canPlan: boolean;
  /** The signed-in person's own shift, in a read view. */
  own?: boolean;
  onOpen: (shift: Shift) => void;
  onToggleSelect: (shift: Shift) => void;
  onContextMenu: (shift: Shift, event: MouseEvent) => void;
}

function chipLook(shift: Shift, source: DragSource, colour: string, selected: boolean): CSSProperties {
  if (selected)
    return { background: "var(--coral)", color: "white", outline: "2px solid var(--coral)", outlineOffset: 1 };
  // Open shifts sit on the card's own surface, so they read in the dark theme as in the light.
  if (source.kind === "open-row") {
    return { background: "var(--bg-card)", color: "var(--status-danger)", border: "1px solid var(--status-danger)" };
  }
  if (shift.status === "pending") {
    return { background: `${colour}21`, color: colour, border: `1px dashed ${colour}`, opacity: 0.85 };
  }
  // Drafts are lighter and dashed until published: other roles do not see them yet.
  if (isUnpublished(shift)) {
    return { background: `${colour}38`, color: "var(--text-primary)", border: `1px dashed ${colour}` };
  }
  return { background: colour, color: "white" };
}

export function ShiftChip(props: Props) {
  const { shift, source, colour, selected, canPlan, own } = props;
  const { t } = useI18n();
  const rowKey = source.kind === "staff-row" ? source.staffId : "open";
  const { attributes, listeners, setNodeRef, isDragging } = useDraggable({
    // One shift of two people has two chips, each its own handle.
    id: `${rowKey}:${shift.id}`,
    data: { shift, source } satisfies ChipDragData,
    disabled: !canPlan,
  });
  const look = chipLook(shift, source, colour, selected);
  const open = source.kind === "open-row";
  const changed = shift.changed_since_publish === true;
  const area = areaOf(shift);
  return (
    <button
      ref={setNodeRef}
      type="button"
      data-testid="shift-chip"
      data-shift-id={shift.id}
      data-source={source.kind}
      data-area={area || undefined}
      data-draft={isUnpublished(shift) || undefined}
      data-changed={changed || undefined}
      data-own={own || undefined}
      title={changed ? t("schichtplan.changedTitle") : undefined}
      className={`flex w-full min-w-0 items-center gap-1 rounded-md px-1 py-1 text-left text-[11px] leading-tight font-semibold tracking-tight tabular-nums ${own ? "ring-2 ring-[var(--text-primary)] ring-offset-1 ring-offset-[var(--bg-card)]" : ""}`}
      style={{ ...look, opacity: isDragging ? 0.4 : look.opacity }}
      {...(canPlan ? { ...attributes, ...listeners } : {})}
      onMouseDown={(event) => event.stopPropagation()}
      onClick={(event) => {
        event.stopPropagation();
        if (canPlan && (event.metaKey || event.ctrlKey)) props.onToggleSelect(shift);
        else props.onOpen(shift);
      }}
      onContextMenu={(event) => {
        if (!canPlan) return;
        event.preventDefault();
        props.onContextMenu(shift, event);
      }}
    >
      {shift.status === "pending" && <Sparkles size={10} className="shrink-0" />}
      <span className="min-w-0 flex-1 truncate">
        {chipTime(shift.start_time)}-{chipTime(shift.end_time)}
        {open && area && (
          <span className="flex items-center gap-1 text-[10px] font-medium" data-testid="chip-area">
            <span className="h-1.5 w-1.5 shrink-0 rounded-full" style={{ background: colour }} />
            <span className="truncate">{area}</span>
          </span>
        )}
      </span>
      {changed && (
        <span
          className="h-2 w-2 shrink-0 rounded-full bg-[var(--status-warning)] ring-1 ring-white"
          data-testid="changed-mark"
          aria-label={t("schichtplan.changed")}
        />
      )}
      {open && <span className="shrink-0 rounded-full bg-red-600 px-1 text-[9px] text-white">!</span>}
    </button>
  );
}
