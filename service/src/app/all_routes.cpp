// The one place that registers the routes of every subsystem. A new
// subsystem includes its routes.hpp, names itself with set_subsystem (its
// rights test finds its routes by that name) and adds one call.
#include "app/all_routes.hpp"

#include "auth/routes.hpp"
#include "finance/routes.hpp"
#include "guests/routes.hpp"
#include "insight/routes.hpp"
#include "notifications/routes.hpp"
#include "stock/routes.hpp"
#include "team/routes.hpp"
#include "venue/routes.hpp"

namespace quillet::app {

void register_all_routes(http::RouteTable& table, auth::AuthService& auth) {
  table.set_subsystem("auth");
  auth::register_auth_routes(table, auth);
  table.set_subsystem("venue");
  venue::register_venue_routes(table);
  table.set_subsystem("team");
  team::register_team_routes(table, auth.pins(), auth.pin_choices());
  table.set_subsystem("notifications");
  notifications::register_notifications_routes(table);
  table.set_subsystem("guests");
  guests::register_guests_routes(table);
  table.set_subsystem("insight");
  insight::register_insight_routes(table);
  table.set_subsystem("finance");
  finance::register_finance_routes(table);
  table.set_subsystem("stock");
  stock::register_stock_routes(table);
}

}  // namespace quillet::app
