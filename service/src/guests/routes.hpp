#pragma once
#include "http/route_table.hpp"

namespace quillet::guests {

// The reservations family (/api/v1/res): areas, tables, opening times,
// reservations, availability and the page's dashboard.
void register_guests_routes(http::RouteTable& table);

}  // namespace quillet::guests
