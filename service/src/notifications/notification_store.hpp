#pragma once
// Notifications in the store: written per recipient, read and marked read
// only ever for the signed-in person's own rows.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::notifications {

struct StoredNotification {
  std::string id;
  std::string recipient_id;
  std::string type;
  std::string title;
  std::optional<std::string> message;
  std::optional<std::string> action_url;
  std::string created_at;
  bool is_read = false;
};

void insert_notification(store::VenueDb& db, const StoredNotification& n);
// Newest first.
std::vector<StoredNotification> notifications_of(store::VenueDb& db,
                                                 const std::string& recipient_id,
                                                 std::size_t limit);
void mark_all_read(store::VenueDb& db, const std::string& recipient_id);
// Ids of the venue's active members in one of `roles`.
std::vector<std::string> active_members_in(store::VenueDb& db,
                                           const std::vector<std::string>& roles);

}  // namespace quillet::notifications
