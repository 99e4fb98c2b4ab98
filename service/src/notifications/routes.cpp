// The bell's routes: everyone signed in reads and marks their own entries;
// nobody reaches anyone else's, whatever their role.
#include "notifications/routes.hpp"

#include "notifications/inbox.hpp"

namespace quillet::notifications {

void register_notifications_routes(http::RouteTable& t) {
  using http::Family;
  const auto& everyone = http::roles::all;

  t.add("GET", Family::sv, "/notifications", everyone, list_notifications);
  t.add("POST", Family::sv, "/notifications/mark-read", everyone, mark_notifications_read);
}

}  // namespace quillet::notifications
