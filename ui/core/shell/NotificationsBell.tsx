import { useState } from "react";
import { useNavigate } from "react-router";
import { Bell } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { useNotifications } from "../data/sharedQueries";
import { markNotificationsRead } from "../data/markNotificationsRead";
import { relativeTimeDe } from "../format/relativeTime";
import { badgeText, notificationLook, otherNotificationLook, unreadCount } from "./notifications";

interface Props {
  open: boolean;
  onToggle: (open: boolean) => void;
}

export function NotificationsBell({ open, onToggle }: Props) {
  const { t } = useI18n();
  const navigate = useNavigate();
  // The shell stays quiet when notifications cannot be read: the bell is simply empty.
  const list = useNotifications().data ?? [];
  const [marked, setMarked] = useState<ReadonlySet<string>>(new Set());
  const count = unreadCount(list, marked);

  const markAll = () => {
    setMarked(new Set(list.map((n) => n.id)));
    void markNotificationsRead();
  };

  const toggle = () => {
    if (!open && count > 0) markAll();
    onToggle(!open);
  };

  return (
    <div className="relative" data-popup>
      <button
        type="button"
        onClick={toggle}
        aria-label={t("topbar.notifications")}
        aria-expanded={open}
        className="relative inline-flex h-9 w-9 items-center justify-center rounded-full hover:bg-[var(--bg-card-hover)]"
      >
        <Bell size={18} />
        {count > 0 && (
          <span
            data-testid="notification-badge"
            className="absolute -end-0.5 -top-0.5 min-w-[18px] rounded-full bg-[var(--coral)] px-1 text-[10px] font-bold leading-[18px] text-white"
          >
            {badgeText(count)}
          </span>
        )}
      </button>
      {open && (
        <div className="animate-scale-in absolute end-0 top-11 z-40 w-80 overflow-hidden rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] shadow-[var(--shadow-lg)]">
          <div className="flex items-center justify-between border-b border-[var(--border)] px-4 py-3">
            <span className="font-semibold">{t("topbar.notifications")}</span>
            {list.length > 0 && (
              <button type="button" onClick={markAll} className="text-xs text-[var(--coral)]">
                {t("topbar.markAllRead")}
              </button>
            )}
          </div>
          <ul className="max-h-96 overflow-y-auto">
            {list.length === 0 && (
              <li className="px-4 py-8 text-center text-sm text-[var(--text-muted)]">{t("topbar.noNotifications")}</li>
            )}
            {list.map((n) => {
              const look = notificationLook[n.type ?? ""] ?? otherNotificationLook;
              const Icon = look.icon;
              const unread = n.is_read === false && !marked.has(n.id);
              return (
                <li key={n.id}>
                  <button
                    type="button"
                    onClick={() => {
                      onToggle(false);
                      if (n.action_url) navigate(n.action_url);
                    }}
                    className="flex w-full gap-3 px-4 py-3 text-start hover:bg-[var(--bg-card-hover)]"
                  >
                    <span
                      className={`inline-flex h-8 w-8 shrink-0 items-center justify-center rounded-full ${look.tint}`}
                    >
                      <Icon size={16} />
                    </span>
                    <span className="min-w-0 flex-1">
                      <span className={`block text-sm ${unread ? "font-semibold" : ""}`}>{n.title}</span>
                      {n.message && (
                        <span className="line-clamp-2 block text-xs text-[var(--text-secondary)]">{n.message}</span>
                      )}
                      <span className="block text-xs text-[var(--text-muted)]">{relativeTimeDe(n.created_at)}</span>
                    </span>
                    {unread && <span className="mt-1.5 h-2 w-2 shrink-0 rounded-full bg-[var(--coral)]" />}
                  </button>
                </li>
              );
            })}
          </ul>
          <button
            type="button"
            onClick={() => {
              onToggle(false);
              navigate("/dashboard/meldungen");
            }}
            className="block w-full border-t border-[var(--border)] px-4 py-2.5 text-center text-sm text-[var(--coral)]"
          >
            {t("topbar.allReports")}
          </button>
        </div>
      )}
    </div>
  );
}
