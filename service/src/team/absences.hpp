#pragma once
#include "http/route_table.hpp"

namespace quillet::team {

// GET /absences?year=… | ?date_from=…&date_to=… [&staff_id=…]
http::Response list_absences(http::Context& ctx);
// POST /absences: one person's (staff_id); management enters anyone's
// (approved at once), everyone else only their own (waiting for a decision).
http::Response create_absence(http::Context& ctx);

}  // namespace quillet::team
