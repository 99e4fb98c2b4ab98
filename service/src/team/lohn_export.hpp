#pragma once
#include "http/route_table.hpp"

namespace quillet::team {

// GET /timeclock/export/lohn?period=week|month|year, or ?date_from=…&date_to=…
// (the current month when neither is given): released hours only.
http::Response export_lohn(http::Context& ctx);

}  // namespace quillet::team
