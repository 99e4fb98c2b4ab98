/*
 * SQL for notifications and the member lookup used to address them. Each row is per recipient and
 * carries a per-recipient seq, assigned on insert, that breaks ties between equal timestamps when
 * listing.
 */
#include "notifications/notification_store.hpp"

namespace quillet::notifications {

void insert_notification(store::VenueDb& db, const StoredNotification& n) {
  // INSERT … SELECT with an aggregate yields one row even when the recipient has none yet, so the
  // first notification gets seq 1.
  db.exec(
      "INSERT INTO notifications (id, venue_id, recipient_id, type, title, message, action_url, "
      "is_read, created_at, seq) "
      "SELECT :id, :venue_id, :recipient, :type, :title, :message, :url, :read, :created, "
      "COALESCE(MAX(seq), 0) + 1 FROM notifications "
      "WHERE venue_id = :venue_id AND recipient_id = :recipient2",
      {{"id", n.id},
       {"recipient", n.recipient_id},
       {"recipient2", n.recipient_id},
       {"type", n.type},
       {"title", n.title},
       {"message", store::opt(n.message)},
       {"url", store::opt(n.action_url)},
       {"read", std::int64_t{n.is_read ? 1 : 0}},
       {"created", n.created_at}});
}

std::vector<StoredNotification> notifications_of(store::VenueDb& db,
                                                 const std::string& recipient_id,
                                                 std::size_t limit) {
  std::vector<StoredNotification> out;
  for (const auto& r :
       db.query("SELECT id, recipient_id, type, title, message, action_url, is_read, created_at "
                "FROM notifications WHERE venue_id = :venue_id AND recipient_id = :recipient "
                "ORDER BY created_at DESC, seq DESC LIMIT :limit",
                {{"recipient", recipient_id}, {"limit", static_cast<std::int64_t>(limit)}})) {
    // Field order follows StoredNotification, created_at before is_read.
    out.push_back({r.str("id"), r.str("recipient_id"), r.str("type"), r.str("title"),
                   r.opt_str("message"), r.opt_str("action_url"), r.str("created_at"),
                   r.boolean("is_read")});
  }
  return out;
}

void mark_all_read(store::VenueDb& db, const std::string& recipient_id) {
  // Only unread rows are touched.
  db.exec(
      "UPDATE notifications SET is_read = 1 "
      "WHERE venue_id = :venue_id AND recipient_id = :recipient AND is_read = 0",
      {{"recipient", recipient_id}});
}

std::vector<std::string> active_members_in(store::VenueDb& db,
                                           const std::vector<std::string>& roles) {
  std::vector<std::string> out;
  // Results follow staff id order; a role listed twice in `roles` adds its members twice.
  for (const auto& r : db.query(
           "SELECT id, role FROM staff WHERE venue_id = :venue_id AND is_active = 1 ORDER BY id")) {
    for (const auto& role : roles) {
      if (r.str("role") == role) out.push_back(r.str("id"));
    }
  }
  return out;
}

}  // namespace quillet::notifications
