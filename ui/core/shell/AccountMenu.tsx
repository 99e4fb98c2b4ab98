import { ArrowLeftRight, Building2, LogOut } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { useAuth } from "../session/AuthProvider";
import { Avatar } from "../components/Avatar";
import { LanguageChoice } from "./LanguageChoice";
import { roleLabel } from "./roles";

interface Props {
  open: boolean;
  onToggle: (open: boolean) => void;
  venueName: string | undefined;
  onSwitchVenue: () => void;
}

export function AccountMenu({ open, onToggle, venueName, onSwitchVenue }: Props) {
  const { t } = useI18n();
  const { staff, venueCode, logout } = useAuth();
  const name = staff?.display_name || t("topbar.user");
  return (
    <div className="relative" data-popup>
      <button
        type="button"
        onClick={() => onToggle(!open)}
        aria-expanded={open}
        aria-label={name}
        data-testid="account-menu"
        className="flex items-center gap-2 rounded-full p-0.5 hover:bg-[var(--bg-card-hover)]"
      >
        <Avatar name={name} size={32} />
      </button>
      {open && (
        <div className="animate-scale-in absolute end-0 top-11 z-40 w-72 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-2 shadow-[var(--shadow-lg)]">
          <div className="flex items-center gap-3 px-2 py-2">
            <Avatar name={name} size={36} />
            <div className="min-w-0">
              <div className="truncate text-sm font-semibold">{name}</div>
              <div className="truncate text-xs text-[var(--text-muted)]">{roleLabel(staff?.role, t)}</div>
            </div>
          </div>
          <hr className="my-1 border-[var(--border)]" />
          <div className="flex items-center gap-2 px-2 py-2 text-sm">
            <Building2 size={16} className="text-[var(--text-muted)]" />
            <div className="min-w-0">
              <div className="text-xs text-[var(--text-muted)]">{t("topbar.currentVenue")}</div>
              <div className="truncate font-medium">{venueName || venueCode || t("topbar.unknownVenue")}</div>
            </div>
          </div>
          <button
            type="button"
            onClick={() => {
              onToggle(false);
              onSwitchVenue();
            }}
            className="flex w-full items-center gap-2 rounded-[var(--radius-sm)] px-2 py-2 text-sm hover:bg-[var(--bg-card-hover)]"
          >
            <ArrowLeftRight size={16} className="text-[var(--text-muted)]" />
            {t("auth.venueSwitcherTitle")}
          </button>
          <div className="px-2 py-2">
            <LanguageChoice />
          </div>
          <hr className="my-1 border-[var(--border)]" />
          <button
            type="button"
            onClick={logout}
            className="flex w-full items-center gap-2 rounded-[var(--radius-sm)] px-2 py-2 text-sm text-[var(--status-danger)] hover:bg-[var(--bg-card-hover)]"
          >
            <LogOut size={16} />
            {t("topbar.signOut")}
          </button>
        </div>
      )}
    </div>
  );
}
