import { useState } from "react";
import { NavLink, useLocation } from "react-router";
import { MoreHorizontal, X } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { bottomBarItems, isActive, moreSheetItems } from "./navigation";
import { usePageRegistry } from "./registry";

/** Narrow windows: five destinations and "Mehr", which slides up every other item. */
export function BottomBar() {
  const { t } = useI18n();
  const { pathname } = useLocation();
  const registry = usePageRegistry();
  const [sheet, setSheet] = useState(false);
  return (
    <>
      <nav
        className="fixed inset-x-0 bottom-0 z-30 flex h-14 border-t border-[var(--border)] bg-[var(--bg-card)] md:hidden"
        data-testid="bottom-bar"
      >
        {bottomBarItems(registry).map((item) => {
          const Icon = item.icon;
          const active = isActive(item, pathname);
          return (
            <NavLink
              key={item.path}
              to={item.path}
              end={item.exact}
              className={`flex flex-1 flex-col items-center justify-center gap-0.5 text-[10px] ${active ? "text-[var(--coral)]" : "text-[var(--text-muted)]"}`}
            >
              <Icon size={20} />
              <span className="max-w-full truncate px-1">{t(item.label)}</span>
            </NavLink>
          );
        })}
        <button
          type="button"
          onClick={() => setSheet(true)}
          className="flex flex-1 flex-col items-center justify-center gap-0.5 text-[10px] text-[var(--text-muted)]"
        >
          <MoreHorizontal size={20} />
          {t("nav.mehr")}
        </button>
      </nav>
      {sheet && (
        <div className="fixed inset-0 z-40 bg-black/40 md:hidden" onMouseDown={() => setSheet(false)}>
          <div
            role="dialog"
            aria-label={t("nav.mehr")}
            onMouseDown={(e) => e.stopPropagation()}
            className="animate-sheet-up absolute inset-x-0 bottom-0 max-h-[75vh] overflow-y-auto rounded-t-[var(--radius-xl)] bg-[var(--bg-card)] p-4"
          >
            <div className="mb-3 flex justify-end">
              <button type="button" onClick={() => setSheet(false)} aria-label={t("nav.close")}>
                <X size={20} />
              </button>
            </div>
            <div className="grid grid-cols-3 gap-2">
              {moreSheetItems(registry).map((item) => {
                const Icon = item.icon;
                return (
                  <NavLink
                    key={item.path}
                    to={item.path}
                    onClick={() => setSheet(false)}
                    className="flex flex-col items-center gap-1 rounded-[var(--radius-md)] p-3 text-center text-xs hover:bg-[var(--bg-card-hover)]"
                  >
                    <Icon size={22} className="text-[var(--coral)]" />
                    {t(item.label)}
                  </NavLink>
                );
              })}
            </div>
          </div>
        </div>
      )}
    </>
  );
}
