#pragma once
// Declared availability per person and day ("available", "partial",
// "unavailable"): a person sets their own, management anyone's.
#include "http/route_table.hpp"

namespace quillet::team {

http::Response list_availabilities(http::Context& ctx);  // GET /availabilities?date_from&date_to[&staff_id]
http::Response set_availability(http::Context& ctx);     // POST /availabilities

}  // namespace quillet::team
