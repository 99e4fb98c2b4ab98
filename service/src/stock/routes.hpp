/*
 * Declares the function that adds the stock and supplier routes.
 */
#pragma once
#include "http/route_table.hpp"

namespace quillet::stock {

void register_stock_routes(http::RouteTable& t);

}  // namespace quillet::stock
