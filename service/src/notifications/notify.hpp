#pragma once
// The one way a subsystem tells people something through the bell. Every
// notification is written on the caller's VenueDb: inside the transaction of
// the event that causes it, so that an event that rolls back tells no one.
#include <optional>
#include <string>

#include "store/database.hpp"

namespace quillet::notifications {

// The kinds the bell tells apart by symbol and tint.
enum class Type {
  absence_request,
  inventory_alert,
  shift_reminder,
  meldung,
  birthday,
  system,
  other
};
const char* type_name(Type type);

struct Notice {
  Type type = Type::other;
  std::string title;  // short German text, no ids
  std::optional<std::string> message;
  std::optional<std::string> action_url;  // an interface route, "/dashboard/…"
  // For records of the past (the demo): when it was sent and whether it was
  // read since. A live event leaves both alone.
  std::optional<std::string> created_at;
  bool is_read = false;
};

void notify(store::VenueDb& db, const std::string& recipient_id, const Notice& notice);
// Every active member of the venue's management, but `except` (whoever caused
// the event needs no notice of it).
void notify_management(store::VenueDb& db, const Notice& notice,
                       const std::optional<std::string>& except = std::nullopt);

}  // namespace quillet::notifications
