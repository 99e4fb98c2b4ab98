import { Bell, Cake, CalendarClock, Flag, Package, Plane, type LucideIcon } from "lucide-react";

export interface Notification {
  id: string;
  type?: string;
  title?: string;
  message?: string;
  created_at?: string;
  is_read?: boolean;
  action_url?: string;
}

/** Unread entries the person has not opened in this session. */
export function unreadCount(list: readonly Notification[], markedLocally: ReadonlySet<string>): number {
  return list.filter((n) => n.is_read === false && !markedLocally.has(n.id)).length;
}

export function badgeText(count: number): string {
  return count > 9 ? "9+" : String(count);
}

export const notificationLook: Record<string, { icon: LucideIcon; tint: string }> = {
  absence_request: { icon: Plane, tint: "bg-blue-100 text-blue-700" },
  inventory_alert: { icon: Package, tint: "bg-amber-100 text-amber-700" },
  shift_reminder: { icon: CalendarClock, tint: "bg-green-100 text-green-700" },
  meldung: { icon: Flag, tint: "bg-red-100 text-red-700" },
  birthday: { icon: Cake, tint: "bg-pink-100 text-pink-700" },
};

export const otherNotificationLook = { icon: Bell, tint: "bg-gray-100 text-gray-600" };
