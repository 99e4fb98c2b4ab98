#pragma once
// The staffing plan for next week: generated from the demand forecast,
// approved into draft shifts of the shift plan.
#include <optional>
#include <string>

#include "http/route_table.hpp"
#include "insight/staffing_store.hpp"

namespace quillet::insight {

// Next week's plan (Monday to Sunday after `today`), not yet stored.
StaffingPlan build_plan(store::VenueDb& db, int today);

http::Response generate_plan(http::Context& ctx);
http::Response latest_staffing_plan(http::Context& ctx);
http::Response approve_plan(http::Context& ctx);

}  // namespace quillet::insight
