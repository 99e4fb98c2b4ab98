import { useState } from "react";
import { NavLink, useLocation } from "react-router";
import { ChevronDown, Command, PanelLeftClose, PanelLeftOpen } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { useAuth } from "../session/AuthProvider";
import { readStored, writeStored, StorageKeys } from "../storage";
import { Avatar } from "../components/Avatar";
import { BrandMark } from "../components/BrandMark";
import { isActive, readSectionState, sidebarFor, type NavItem } from "./navigation";
import { usePageRegistry } from "./registry";
import { roleLabel } from "./roles";
import { onMac, paletteShortcut, shortcutHint } from "./shortcuts";

interface Props {
  venueName: string;
  onOpenPalette: () => void;
}

export function Sidebar({ venueName, onOpenPalette }: Props) {
  const { t } = useI18n();
  const { staff } = useAuth();
  const { pathname } = useLocation();
  const [collapsed, setCollapsed] = useState(false);
  const registry = usePageRegistry();
  const [open, setOpen] = useState(() => readSectionState(readStored(StorageKeys.navSections), registry.sections));
  const content = sidebarFor(registry, staff?.role);

  const toggleSection = (id: string) =>
    setOpen((state) => {
      const next = { ...state, [id]: !state[id] };
      writeStored(StorageKeys.navSections, JSON.stringify(next));
      return next;
    });

  const link = (item: NavItem) => {
    const active = isActive(item, pathname);
    const Icon = item.icon;
    return (
      <li key={item.path}>
        <NavLink
          to={item.path}
          end={item.exact}
          title={collapsed ? t(item.label) : undefined}
          aria-current={active ? "page" : undefined}
          className={`flex items-center gap-3 rounded-[var(--radius-sm)] px-3 py-1.5 text-sm ${
            active
              ? "bg-[var(--coral)] font-medium text-white"
              : "text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)] hover:text-[var(--text-primary)]"
          } ${collapsed ? "justify-center px-0" : ""}`}
        >
          <Icon size={18} className="shrink-0" />
          {!collapsed && <span className="truncate">{t(item.label)}</span>}
        </NavLink>
      </li>
    );
  };

  return (
    <aside
      className="hidden h-full shrink-0 flex-col border-e border-[var(--border)] bg-[var(--bg-card)] md:flex"
      style={{ width: collapsed ? 64 : 220 }}
      aria-label="Navigation"
    >
      <div className={`flex items-center gap-2 px-4 py-4 ${collapsed ? "justify-center px-0" : ""}`}>
        <BrandMark size={32} />
        {!collapsed && (
          <div className="min-w-0">
            <div className="font-display text-sm font-bold">{t("nav.quilletApp")}</div>
            <div className="truncate text-xs text-[var(--text-muted)]" data-testid="venue-name">
              {venueName}
            </div>
          </div>
        )}
      </div>
      {content.commandPalette && !collapsed && (
        <button
          type="button"
          onClick={onOpenPalette}
          title={t("sidebar.commandPaletteLabel")}
          className="mx-3 mb-2 flex items-center gap-1.5 rounded-[var(--radius-sm)] border border-[var(--border)] px-2.5 py-1.5 text-sm text-[var(--text-muted)] hover:bg-[var(--bg-card-hover)]"
        >
          <Command size={14} className="shrink-0" />
          <span className="min-w-0 flex-1 truncate text-start">{t("sidebar.commandPaletteLabel")}</span>
          <kbd className="shrink-0 font-mono text-[10px]" data-testid="palette-shortcut">
            {shortcutHint(paletteShortcut, onMac())}
          </kbd>
        </button>
      )}
      <nav className="flex-1 overflow-y-auto px-2 pb-2" data-testid="sidebar">
        {content.flat ? (
          <ul className="space-y-0.5">{content.flat.map(link)}</ul>
        ) : (
          <>
            {content.sections.map((section) => {
              const expanded = collapsed || !section.collapsible || open[section.id] !== false;
              return (
                <div key={section.id} className="mt-3">
                  {!collapsed &&
                    (section.collapsible ? (
                      <button
                        type="button"
                        onClick={() => toggleSection(section.id)}
                        aria-expanded={expanded}
                        className="flex w-full items-center justify-between px-3 py-1 text-xs font-semibold uppercase tracking-wide text-[var(--text-muted)]"
                      >
                        {t(section.label)}
                        <ChevronDown size={14} className={expanded ? "" : "-rotate-90 rtl:rotate-90"} />
                      </button>
                    ) : (
                      <div className="px-3 py-1 text-xs font-semibold uppercase tracking-wide text-[var(--text-muted)]">
                        {t(section.label)}
                      </div>
                    ))}
                  {expanded && <ul className="space-y-0.5">{section.items.map(link)}</ul>}
                </div>
              );
            })}
            <hr className="my-3 border-[var(--border)]" />
            <ul className="space-y-0.5">{content.bottom.map(link)}</ul>
          </>
        )}
      </nav>
      <div className="border-t border-[var(--border)] p-3">
        {staff && (
          <div className={`mb-2 flex items-center gap-2 ${collapsed ? "justify-center" : ""}`}>
            <Avatar name={staff.display_name || t("topbar.user")} />
            {!collapsed && (
              <div className="min-w-0">
                <div className="truncate text-sm font-medium">{staff.display_name || t("topbar.user")}</div>
                <div className="truncate text-xs text-[var(--text-muted)]">{roleLabel(staff.role, t)}</div>
              </div>
            )}
          </div>
        )}
        <button
          type="button"
          onClick={() => setCollapsed((c) => !c)}
          aria-label={t(collapsed ? "sidebar.expand" : "sidebar.collapse")}
          className="flex w-full items-center justify-center gap-2 rounded-[var(--radius-sm)] py-1.5 text-xs text-[var(--text-muted)] hover:bg-[var(--bg-card-hover)]"
        >
          {collapsed ? <PanelLeftOpen size={16} /> : <PanelLeftClose size={16} />}
          {!collapsed && t("sidebar.collapseLabel")}
        </button>
      </div>
    </aside>
  );
}
