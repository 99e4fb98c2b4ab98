#pragma once
#include "http/route_table.hpp"

namespace quillet::team {

// GET /absences?year=… | ?date_from=…&date_to=… [&staff_id=…]
http::Response list_absences(http::Context& ctx);

}  // namespace quillet::team
