/*
 * Declares the call that adds the insight routes to a route table.
 */
#pragma once
#include "http/route_table.hpp"

namespace quillet::insight {

void register_insight_routes(http::RouteTable& t);

}  // namespace quillet::insight
