// The one place that registers the routes of every subsystem. A new
// subsystem includes its routes.hpp and adds one call.
#include "app/all_routes.hpp"

#include "auth/routes.hpp"
#include "team/routes.hpp"
#include "venue/routes.hpp"

namespace quillet::app {

void register_all_routes(http::RouteTable& table, auth::AuthService& auth) {
  auth::register_auth_routes(table, auth);
  venue::register_venue_routes(table);
  team::register_team_routes(table);
}

}  // namespace quillet::app
