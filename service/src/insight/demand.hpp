#pragma once
// GET /ooda/predictions/demand: the revenue forecast of the coming days.
#include "http/route_table.hpp"

namespace quillet::insight {

http::Response demand_predictions(http::Context& ctx);

}  // namespace quillet::insight
