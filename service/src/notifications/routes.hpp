/*
 * Declares the hook that adds the notification routes.
 */
#pragma once
#include "http/route_table.hpp"

namespace quillet::notifications {

void register_notifications_routes(http::RouteTable& table);

}  // namespace quillet::notifications
