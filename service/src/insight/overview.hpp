#pragma once
// The start page's reads: the day summary, who is on duty, who has not
// clocked in, and the revenue of three periods against the year before.
#include "http/route_table.hpp"

namespace quillet::insight {

http::Response dashboard_stats(http::Context& ctx);
http::Response active_clock_entries(http::Context& ctx);
http::Response no_shows(http::Context& ctx);
http::Response revenue_periods(http::Context& ctx);

}  // namespace quillet::insight
