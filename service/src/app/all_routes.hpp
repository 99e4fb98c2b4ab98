#pragma once
#include "auth/auth_service.hpp"
#include "http/route_table.hpp"

namespace quillet::app {
// Every subsystem's routes, registered in one place.
void register_all_routes(http::RouteTable& table, auth::AuthService& auth);
}  // namespace quillet::app
