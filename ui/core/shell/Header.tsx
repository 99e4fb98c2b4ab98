import { Fragment, useEffect, useState } from "react";
import { useLocation } from "react-router";
import { ChevronRight, Moon, Plus, Sun } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { isDark, setTheme } from "../theme/theme";
import { AccountMenu } from "./AccountMenu";
import { NotificationsBell } from "./NotificationsBell";
import { usePageActionHandler } from "./pageActions";
import { usePageRegistry } from "./registry";
import { breadcrumb, pageActionOf } from "./titles";

interface Props {
  venueName: string | undefined;
  onSwitchVenue: () => void;
}

type Popup = "bell" | "account" | null;

export function Header({ venueName, onSwitchVenue }: Props) {
  const { t } = useI18n();
  const { pathname } = useLocation();
  const [popup, setPopup] = useState<Popup>(null);
  const [dark, setDark] = useState(isDark);
  const registry = usePageRegistry();
  const action = pageActionOf(registry, pathname);
  const runAction = usePageActionHandler(action?.id);
  const crumbs = breadcrumb(registry, pathname, t);

  // A press anywhere outside the open panel closes it.
  useEffect(() => {
    if (!popup) return;
    const close = (event: MouseEvent) => {
      if (!(event.target as Element).closest?.("[data-popup]")) setPopup(null);
    };
    document.addEventListener("mousedown", close);
    return () => document.removeEventListener("mousedown", close);
  }, [popup]);

  return (
    <header className="flex h-14 shrink-0 items-center gap-3 border-b border-[var(--border)] bg-[var(--bg-card)] px-4">
      <nav
        aria-label="Breadcrumb"
        className="flex min-w-0 flex-1 items-center gap-1 text-sm text-[var(--text-secondary)]"
      >
        {crumbs.map((crumb, i) => (
          <Fragment key={crumb.path}>
            {i > 0 && <ChevronRight size={14} className="shrink-0 text-[var(--text-muted)] rtl:rotate-180" />}
            <span className={`truncate ${i === crumbs.length - 1 ? "font-semibold text-[var(--text-primary)]" : ""}`}>
              {crumb.label}
            </span>
          </Fragment>
        ))}
      </nav>
      {action && runAction && (
        <button
          type="button"
          onClick={runAction}
          className="inline-flex items-center gap-1 rounded-[var(--radius-sm)] bg-[var(--coral)] px-3 py-1.5 text-sm font-medium text-white hover:bg-[var(--coral-dark)]"
        >
          <Plus size={14} />
          {/* Some catalogue labels carry their own "+", which the icon already shows. */}
          {t(action.label).replace(/^\+\s*/, "")}
        </button>
      )}
      {pathname !== "/dashboard/quib" && (
        <button
          type="button"
          onClick={() => {
            setTheme(!dark);
            setDark(!dark);
          }}
          aria-label={dark ? t("topbar.themeToLight") : t("topbar.themeToDark")}
          data-testid="theme-switch"
          className="inline-flex h-9 w-9 items-center justify-center rounded-full hover:bg-[var(--bg-card-hover)]"
        >
          {dark ? <Sun size={18} /> : <Moon size={18} />}
        </button>
      )}
      <NotificationsBell open={popup === "bell"} onToggle={(open) => setPopup(open ? "bell" : null)} />
      <AccountMenu
        open={popup === "account"}
        onToggle={(open) => setPopup(open ? "account" : null)}
        venueName={venueName}
        onSwitchVenue={onSwitchVenue}
      />
    </header>
  );
}
