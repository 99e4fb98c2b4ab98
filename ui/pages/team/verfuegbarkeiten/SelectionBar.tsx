import { X } from "lucide-react";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { BulkState } from "./bulkChange";

const choices: [
  BulkState,
  (
    | "verfuegbarkeiten.cellType.available"
    | "verfuegbarkeiten.cellType.partial"
    | "verfuegbarkeiten.cellType.unavailable"
    | "verfuegbarkeiten.cellType.vacation"
  ),
][] = [
  ["available", "verfuegbarkeiten.cellType.available"],
  ["partial", "verfuegbarkeiten.cellType.partial"],
  ["unavailable", "verfuegbarkeiten.cellType.unavailable"],
  ["vacation", "verfuegbarkeiten.cellType.vacation"],
];

interface Props {
  count: number;
  busy: boolean;
  onChoose: (state: BulkState) => void;
  onClear: () => void;
}

/** At the window's foot while cells are selected: what to set them to. */
export function SelectionBar({ count, busy, onChoose, onClear }: Props) {
  const { t } = useI18n();
  return (
    <div
      className="sticky bottom-4 z-30 flex flex-wrap items-center gap-2 self-center rounded-full border border-white/15 bg-[#1A1A2E] px-4 py-2 text-sm text-white shadow-[var(--shadow-lg)]"
      data-testid="availability-selection"
    >
      <span className="me-2 font-medium">
        {t(count === 1 ? "verfuegbarkeiten.daysSelectedOne" : "verfuegbarkeiten.daysSelectedMany", { count })}
      </span>
      {choices.map(([state, key]) => (
        <button
          key={state}
          type="button"
          disabled={busy}
          onClick={() => onChoose(state)}
          className="rounded-full bg-white/10 px-3 py-1 font-medium hover:bg-white/20 disabled:opacity-50"
        >
          {t(key)}
        </button>
      ))}
      <button
        type="button"
        onClick={onClear}
        aria-label={t("dialog.close")}
        className="rounded-full p-1 hover:bg-white/10"
      >
        <X size={16} />
      </button>
    </div>
  );
}
