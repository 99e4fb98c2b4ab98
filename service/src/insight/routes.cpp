// The insight subsystem's routes. The start page's reads are open to every
// signed-in role (revenue fields stay empty for those who may not see
// revenue); revenue, forecast, plan and reports are for management and
// accounting; generating and approving a plan is management's.
#include "insight/routes.hpp"

#include "insight/access.hpp"
#include "insight/briefing.hpp"
#include "insight/demand.hpp"
#include "insight/overview.hpp"
#include "insight/pulse.hpp"
#include "insight/staffing_plan.hpp"

namespace quillet::insight {

void register_insight_routes(http::RouteTable& t) {
  using http::Family;
  const auto& everyone = http::roles::all;
  const auto revenue = revenue_roles();
  const auto& management = http::roles::management;

  t.add("GET", Family::sv, "/dashboard/stats", everyone, dashboard_stats);
  t.add("GET", Family::sv, "/timeclock/active", everyone, active_clock_entries);
  t.add("GET", Family::sv, "/timeclock/no-shows", everyone, no_shows);
  t.add("GET", Family::sv, "/analytics/revenue-periods", revenue, revenue_periods);
  t.add("GET", Family::sv, "/pulse/analytics", everyone, pulse_analytics);
  t.add("GET", Family::sv, "/ooda/predictions/demand", revenue, demand_predictions);
  t.add("GET", Family::sv, "/ooda/scheduler/latest", revenue, latest_staffing_plan);
  t.add("POST", Family::sv, "/ooda/scheduler/generate", management, generate_plan);
  t.add("PATCH", Family::sv, "/ooda/scheduler/{plan_id}/approve", management, approve_plan);
  t.add("GET", Family::sv, "/briefing", revenue, list_briefings);
}

}  // namespace quillet::insight
