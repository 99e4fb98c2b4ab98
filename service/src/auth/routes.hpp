/*
 * Declares the one call that adds the auth routes to a table.
 */
#pragma once
#include "auth/auth_service.hpp"
#include "http/route_table.hpp"

namespace quillet::auth {
void register_auth_routes(http::RouteTable& t, AuthService& auth);
}
