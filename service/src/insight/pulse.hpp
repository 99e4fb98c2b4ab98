#pragma once
// GET /pulse/analytics: the team's mood from the staff pulse.
#include "http/route_table.hpp"

namespace quillet::insight {

http::Response pulse_analytics(http::Context& ctx);

}  // namespace quillet::insight
