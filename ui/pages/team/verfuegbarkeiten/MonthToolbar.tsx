import { ChevronLeft, ChevronRight, Search, X } from "lucide-react";
import { useRef, useState } from "react";
import { buttonPrimary, buttonSecondary, inputBase } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { areaFilterValues } from "../arbeitszeiten/rows";
import { cellLooks } from "./cellLooks";
import { FilterMenu } from "./FilterMenu";
import { shownStates, type ShownState } from "./grid";

export interface GridFilter {
  search: string;
  areas: string[];
  hidden: ShownState[];
}

interface Props {
  month: string;
  days: readonly string[];
  offset: number;
  onOffset: (offset: number) => void;
  filter: GridFilter;
  onFilter: (filter: GridFilter) => void;
  onAddAbsence: () => void;
}

const toggle = <T,>(list: readonly T[], value: T): T[] =>
  list.includes(value) ? list.filter((v) => v !== value) : [...list, value];

const shortDay = (day: string) => `${day.slice(8, 10)}.${day.slice(5, 7)}.${day.slice(2, 4)}`;

export function MonthToolbar({ month, days, offset, onOffset, filter, onFilter, onAddAbsence }: Props) {
  const { t, locale } = useI18n();
  const [searching, setSearching] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const title = new Intl.DateTimeFormat(`${locale}-u-ca-gregory`, {
    month: "long",
    year: "numeric",
    timeZone: "UTC",
  }).format(new Date(`${month}-15T12:00:00Z`));
  const closeSearch = () => {
    setSearching(false);
    onFilter({ ...filter, search: "" });
  };

  return (
    <div className="flex flex-wrap items-center gap-2" data-testid="availability-toolbar">
      <button
        type="button"
        className={buttonSecondary}
        onClick={() => onOffset(offset - 1)}
        aria-label={t("field.previousMonth")}
      >
        <ChevronLeft size={16} />
      </button>
      <div className="min-w-44 text-center">
        <div className="font-semibold" data-testid="availability-month">
          {title.charAt(0).toLocaleUpperCase(locale) + title.slice(1)}
        </div>
        <div className="text-xs text-[var(--text-muted)]">
          {shortDay(days[0] ?? "")} – {shortDay(days.at(-1) ?? "")}
        </div>
      </div>
      <button
        type="button"
        className={buttonSecondary}
        onClick={() => onOffset(offset + 1)}
        aria-label={t("field.nextMonth")}
      >
        <ChevronRight size={16} />
      </button>
      {offset !== 0 && (
        <button type="button" className={buttonSecondary} onClick={() => onOffset(0)}>
          {t("week.today")}
        </button>
      )}
      <div className="flex items-center gap-1">
        {searching && (
          <input
            ref={input}
            autoFocus
            value={filter.search}
            onChange={(event) => onFilter({ ...filter, search: event.target.value })}
            onKeyDown={(event) => event.key === "Escape" && closeSearch()}
            placeholder={t("arbeitszeiten.searchPlaceholder")}
            className={`${inputBase} w-52`}
            data-testid="availability-search"
          />
        )}
        <button
          type="button"
          className={buttonSecondary}
          onClick={() => (searching ? closeSearch() : setSearching(true))}
          aria-label={t("arbeitszeiten.searchPlaceholder")}
        >
          {searching ? <X size={16} /> : <Search size={16} />}
        </button>
      </div>
      <FilterMenuPair filter={filter} onFilter={onFilter} />
      <button
        type="button"
        className={`${buttonPrimary} ms-auto`}
        onClick={onAddAbsence}
        data-testid="availability-add-absence"
      >
        {t("verfuegbarkeiten.addAbsence")}
      </button>
    </div>
  );
}

function FilterMenuPair({ filter, onFilter }: { filter: GridFilter; onFilter: (filter: GridFilter) => void }) {
  const { t } = useI18n();
  return (
    <>
      <FilterMenu
        label={t("verfuegbarkeiten.workAreas")}
        count={filter.areas.length}
        options={areaFilterValues.map((a) => ({
          value: a.value,
          label: t(a.labelKey),
          checked: filter.areas.includes(a.value),
        }))}
        onToggle={(value) => onFilter({ ...filter, areas: toggle(filter.areas, value) })}
        onReset={() => onFilter({ ...filter, areas: [] })}
      />
      <FilterMenu
        label={t("verfuegbarkeiten.hideCellTypes")}
        count={filter.hidden.length}
        options={shownStates.map((state) => ({
          value: state,
          label: t(cellLooks[state].label),
          checked: !filter.hidden.includes(state),
        }))}
        onToggle={(value) => onFilter({ ...filter, hidden: toggle(filter.hidden, value as ShownState) })}
        onReset={() => onFilter({ ...filter, hidden: [] })}
        testId="availability-hide-types"
      />
    </>
  );
}
