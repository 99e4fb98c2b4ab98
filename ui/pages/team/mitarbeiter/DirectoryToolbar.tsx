import { Check, MoreHorizontal, Search, X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { inputBase } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { noFilter, type DirectoryFilter } from "./directory";

interface Props {
  filter: DirectoryFilter;
  onFilter: (filter: DirectoryFilter) => void;
  /** Courses someone has completed, for the training chip's menu. */
  courses: readonly string[];
}

const chip = (active: boolean) =>
  `inline-flex items-center gap-1.5 rounded-full border px-3 py-1.5 text-sm ${active ? "border-[var(--coral)] bg-[var(--coral-light)] text-[var(--coral)]" : "border-[var(--border-strong)] hover:bg-[var(--bg-card-hover)]"}`;
const menuItem = "flex w-full items-center gap-2 px-3 py-2 text-left text-sm hover:bg-[var(--bg-card-hover)]";
const menuBox =
  "absolute left-0 top-full z-20 mt-1 min-w-[220px] rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-card)] py-1 shadow-[var(--shadow-md)]";

/** The quick filters, the "…" menu and the search. */
export function DirectoryToolbar({ filter, onFilter, courses }: Props) {
  const { t } = useI18n();
  const [menu, setMenu] = useState<"courses" | "more" | null>(null);
  const [searching, setSearching] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  const set = (patch: Partial<DirectoryFilter>) => onFilter({ ...filter, ...patch });

  useEffect(() => {
    if (!menu) return;
    const onDown = (event: PointerEvent) => !box.current?.contains(event.target as Node) && setMenu(null);
    document.addEventListener("pointerdown", onDown);
    return () => document.removeEventListener("pointerdown", onDown);
  }, [menu]);

  const closeSearch = () => {
    setSearching(false);
    set({ search: "" });
  };
  const choose = (patch: Partial<DirectoryFilter>) => {
    set(patch);
    setMenu(null);
  };

  return (
    <div className="flex flex-wrap items-center gap-2" ref={box}>
      <button
        type="button"
        className={chip(filter.area !== "")}
        onClick={() => set({ area: filter.area ? "" : "Theke" })}
      >
        {t("mitarbeiter.filterWorkAreas")}
        {filter.area && <span className="rounded-full bg-[var(--coral)] px-1.5 text-xs text-white">1</span>}
      </button>
      <div className="relative">
        <button
          type="button"
          className={chip(filter.course !== "")}
          onClick={() => setMenu(menu === "courses" ? null : "courses")}
        >
          {t("mitarbeiter.trainingTitle")}
          {filter.course && <span>· {filter.course}</span>}
        </button>
        {menu === "courses" && (
          <div className={menuBox} role="menu">
            <button type="button" role="menuitem" className={menuItem} onClick={() => choose({ course: "" })}>
              {t("common.all")}
            </button>
            {courses.length === 0 ? (
              <p className="px-3 py-2 text-sm text-[var(--text-muted)]">{t("mitarbeiter.noTrainingsAvailable")}</p>
            ) : (
              courses.map((course) => (
                <button
                  key={course}
                  type="button"
                  role="menuitem"
                  className={menuItem}
                  onClick={() => choose({ course })}
                >
                  <Check size={14} className="text-[var(--status-success)]" /> {course}
                </button>
              ))
            )}
          </div>
        )}
      </div>
      <button
        type="button"
        className={chip(filter.status !== "")}
        onClick={() => set({ status: filter.status ? "" : "active" })}
      >
        {t("mitarbeiter.status")}
      </button>
      <button
        type="button"
        className={chip(filter.contract !== "")}
        onClick={() => set({ contract: filter.contract ? "" : "minijob" })}
      >
        {t("mitarbeiter.employmentType")}
      </button>
      <div className="relative">
        <button
          type="button"
          className={chip(false)}
          aria-label={t("staff.moreFilters")}
          onClick={() => setMenu(menu === "more" ? null : "more")}
        >
          <MoreHorizontal size={16} />
        </button>
        {menu === "more" && (
          <div className={menuBox} role="menu">
            <button type="button" role="menuitem" className={menuItem} onClick={() => choose({ status: "active" })}>
              {t("mitarbeiter.showActiveOnly")}
            </button>
            <button type="button" role="menuitem" className={menuItem} onClick={() => choose({ status: "inactive" })}>
              {t("mitarbeiter.showInactiveOnly")}
            </button>
            <button
              type="button"
              role="menuitem"
              className={menuItem}
              onClick={() => choose({ ...noFilter, search: filter.search })}
            >
              {t("mitarbeiter.resetAllFilters")}
            </button>
          </div>
        )}
      </div>
      <div className="ml-auto flex items-center gap-1">
        {searching ? (
          <span className="relative">
            <input
              autoFocus
              className={`${inputBase} w-64 pr-8`}
              placeholder={t("mitarbeiter.searchPlaceholder")}
              aria-label={t("mitarbeiter.search")}
              value={filter.search}
              onChange={(event) => set({ search: event.target.value })}
              onKeyDown={(event) => event.key === "Escape" && closeSearch()}
            />
            <button
              type="button"
              className="absolute right-2 top-1/2 -translate-y-1/2"
              aria-label={t("staff.closeSearch")}
              onClick={closeSearch}
            >
              <X size={14} />
            </button>
          </span>
        ) : (
          <button
            type="button"
            className={chip(false)}
            aria-label={t("mitarbeiter.search")}
            onClick={() => setSearching(true)}
          >
            <Search size={16} />
          </button>
        )}
      </div>
    </div>
  );
}
