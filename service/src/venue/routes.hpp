/*
 * Declares the hook that adds the venue routes to a route table.
 */
#pragma once
#include "http/route_table.hpp"

namespace quillet::venue {
void register_venue_routes(http::RouteTable& t);
}
