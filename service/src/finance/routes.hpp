/*
 * Declares the function that adds the finance routes to a route table.
 */
#pragma once
#include "http/route_table.hpp"

namespace quillet::finance {

void register_finance_routes(http::RouteTable& t);

}  // namespace quillet::finance
