import { Filter, Plus, Search, X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { WeekNavigation } from "../../../core/format/useWeekNavigation";
import { WeekNavigator } from "../../../core/format/WeekNavigator";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { buttonPrimary, buttonSecondary, inputBase } from "../../../core/components/controlStyles";
import { MiniCalendar } from "./MiniCalendar";
import { areaFilterValues, statusFilters, type RowFilter } from "./rows";

interface Props {
  week: WeekNavigation;
  filter: RowFilter;
  onFilter: (filter: RowFilter) => void;
  onAdd: () => void;
}

export function WeekToolbar({ week, filter, onFilter, onAdd }: Props) {
  const { t } = useI18n();
  const [searching, setSearching] = useState(false);
  const [panel, setPanel] = useState(false);
  const [calendar, setCalendar] = useState(false);
  const searchRef = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (searching) searchRef.current?.focus();
  }, [searching]);
  const ticked = filter.statuses.length + filter.areas.length;
  const toggle = (list: readonly string[], value: string) =>
    list.includes(value) ? list.filter((v) => v !== value) : [...list, value];
  const closeSearch = () => {
    setSearching(false);
    onFilter({ ...filter, search: "" });
  };

  return (
    <div className="flex flex-wrap items-center gap-2">
      <div className="relative">
        <WeekNavigator week={week} onLabelClick={() => setCalendar((c) => !c)} />
        {calendar && (
          <MiniCalendar
            shownMonday={week.weekStart}
            onPick={(monday) => {
              week.goTo(monday);
              setCalendar(false);
            }}
            onClose={() => setCalendar(false)}
          />
        )}
      </div>
      <div className="ml-auto flex items-center gap-2">
        {searching && (
          <input
            ref={searchRef}
            className={`${inputBase} w-56`}
            placeholder={t("arbeitszeiten.searchPlaceholder")}
            value={filter.search}
            onChange={(e) => onFilter({ ...filter, search: e.target.value })}
            onKeyDown={(e) => e.key === "Escape" && closeSearch()}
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
        <div className="relative">
          <button
            type="button"
            className={`${buttonSecondary} ${ticked > 0 ? "border-[var(--coral)] bg-[var(--coral-light)] text-[var(--coral-dark)]" : ""}`}
            onClick={() => setPanel((p) => !p)}
            aria-label={t("arbeitszeiten.filter.statusLabel")}
          >
            <Filter size={16} />
            {ticked > 0 && <span className="text-xs font-semibold">{ticked}</span>}
          </button>
          {panel && (
            <div className="absolute right-0 z-30 mt-1 w-64 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-3 text-sm shadow-[var(--shadow-md)]">
              <p className="mb-1 text-xs font-semibold text-[var(--text-muted)]">
                {t("arbeitszeiten.filter.statusLabel")}
              </p>
              {statusFilters.map((s) => (
                <label key={s.value} className="flex items-center gap-2 py-0.5">
                  <input
                    type="checkbox"
                    checked={filter.statuses.includes(s.value)}
                    onChange={() => onFilter({ ...filter, statuses: toggle(filter.statuses, s.value) })}
                  />
                  {t(s.labelKey)}
                </label>
              ))}
              <p className="mt-2 mb-1 text-xs font-semibold text-[var(--text-muted)]">
                {t("arbeitszeiten.filter.bereichLabel")}
              </p>
              {areaFilterValues.map((a) => (
                <label key={a.value} className="flex items-center gap-2 py-0.5">
                  <input
                    type="checkbox"
                    checked={filter.areas.includes(a.value)}
                    onChange={() => onFilter({ ...filter, areas: toggle(filter.areas, a.value) })}
                  />
                  {t(a.labelKey)}
                </label>
              ))}
              <button
                type="button"
                className="mt-2 text-xs font-medium text-[var(--coral)]"
                onClick={() => onFilter({ ...filter, statuses: [], areas: [] })}
              >
                {t("arbeitszeiten.filter.reset")}
              </button>
            </div>
          )}
        </div>
        <button type="button" className={`${buttonPrimary} hidden sm:inline-flex`} onClick={onAdd}>
          <Plus size={16} /> {t("arbeitszeiten.addEntry")}
        </button>
        <button
          type="button"
          className="fixed right-5 bottom-20 z-30 flex h-12 w-12 items-center justify-center rounded-full bg-[var(--coral)] text-white shadow-[var(--shadow-lg)] sm:hidden"
          onClick={onAdd}
          aria-label={t("arbeitszeiten.addEntry")}
        >
          <Plus size={22} />
        </button>
      </div>
    </div>
  );
}
