#pragma once
#include "http/route_table.hpp"

namespace quillet::team {

// GET /arbeitszeiten?from=…&to=…: one row per planned shift and member (and
// one per unplanned clock entry) with the state of its clocked time.
http::Response working_time(http::Context& ctx);

}  // namespace quillet::team
