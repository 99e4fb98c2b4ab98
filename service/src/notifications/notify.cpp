/*
 * Builds notification rows from a Notice and addresses them. notify fills a fresh id, the type
 * name and a timestamp, then inserts; notify_management repeats notify for each active management
 * member.
 */
#include "notifications/notify.hpp"

#include "http/route_table.hpp"
#include "notifications/notification_store.hpp"

namespace quillet::notifications {

const char* type_name(Type type) {
  switch (type) {
    case Type::absence_request:
      return "absence_request";
    case Type::inventory_alert:
      return "inventory_alert";
    case Type::shift_reminder:
      return "shift_reminder";
    case Type::meldung:
      return "meldung";
    case Type::birthday:
      return "birthday";
    case Type::system:
      return "system";
    case Type::other:
      return "other";
  }
  // Reached only for a value outside the listed enumerators.
  return "other";
}

void notify(store::VenueDb& db, const std::string& recipient_id, const Notice& notice) {
  // A Notice without created_at is stamped with the current instant.
  insert_notification(
      db, {store::new_id(), recipient_id, type_name(notice.type), notice.title, notice.message,
           notice.action_url, notice.created_at.value_or(store::now_instant()), notice.is_read});
}

void notify_management(store::VenueDb& db, const Notice& notice,
                       const std::optional<std::string>& except) {
  for (const auto& id : active_members_in(db, http::roles::management)) {
    // With no `except`, the comparison against an empty optional never matches, so everyone is
    // notified.
    if (id != except) notify(db, id, notice);
  }
}

}  // namespace quillet::notifications
