import { X } from "lucide-react";
import { Avatar } from "../../../core/components/Avatar";
import { buttonPrimary } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { StaffMember } from "../api";
import type { CellSelection } from "./cellSelection";
import { staffName } from "./grid";

interface Props {
  cells: CellSelection;
  staff: StaffMember[];
  shiftCount: number;
  onCreateForCells: () => void;
  onClearCells: () => void;
  onClearShifts: () => void;
}

const bar =
  "fixed bottom-6 left-1/2 z-40 flex -translate-x-1/2 items-center gap-3 rounded-full bg-[#1A1A2E] px-5 py-2.5 text-sm text-white shadow-[var(--shadow-lg)]";

/** What is selected, at the window's foot: cells to plan a shift for, or shifts to drag together. */
export function SelectionBars({ cells, staff, shiftCount, onCreateForCells, onClearCells, onClearShifts }: Props) {
  const { t } = useI18n();
  const rows = [...new Set(cells.map((c) => c.split("-")[0]))];
  const cols = new Set(cells.map((c) => c.split("-")[1]));
  return (
    <>
      {cells.length > 1 && (
        <div className={bar} data-testid="cell-selection-bar">
          <span>
            {t("schichtplan.cellsSelected", { count: cells.length })} ·{" "}
            {[
              t("schichtplan.selectedStaffCount", { count: rows.length }),
              t("schichtplan.selectedDaysCount", { count: cols.size }),
            ].join(", ")}
          </span>
          <span className="flex -space-x-2">
            {rows.slice(0, 5).map((r) => (
              <Avatar key={r} name={staffName(staff[Number(r)] ?? { display_name: "?" })} size={22} />
            ))}
            {rows.length > 5 && <span className="pl-3 text-xs">+{rows.length - 5}</span>}
          </span>
          <button type="button" className={buttonPrimary} onClick={onCreateForCells} data-testid="create-for-cells">
            {t("schichtplan.addShiftForCells", { count: cells.length })}
          </button>
          <button type="button" aria-label={t("dialog.close")} onClick={onClearCells}>
            <X size={16} />
          </button>
        </div>
      )}
      {shiftCount > 1 && (
        <div className={bar}>
          <span className="font-semibold">{t("schichtplan.shiftsSelected", { count: shiftCount })}</span>
          <span className="text-white/70">{t("schichtplan.dragToMoveHint")}</span>
          <button type="button" aria-label={t("dialog.close")} onClick={onClearShifts}>
            <X size={16} />
          </button>
        </div>
      )}
    </>
  );
}
