/*
 * Turns one day's revenue forecast into per-role shifts, a headcount and a labour cost.
 * recommend_day converts the predicted euros into labour hours at the venue's
 * revenue-per-labour-hour target, splits those hours by each role's percentage share from the
 * settings, and divides by the length of the role's window from window_of to get a headcount.
 * Times are minutes of the day and may wrap past midnight. The two label helpers map role keys to
 * German names for display and for the shift plan.
 */
#include "insight/staffing_rules.hpp"

#include <algorithm>
#include <cmath>

namespace quillet::insight {

namespace {

// The percentage of the day's labour hours for a role; any key other than bar, service and door
// gets the DJ share.
int share_of(const PlanningSettings& s, const std::string& role) {
  if (role == "bar") return s.share_bar;
  if (role == "service") return s.share_service;
  if (role == "door") return s.share_door;
  return s.share_dj;
}

// Bar and service set up half an hour before opening and close down half an
// hour after; door and DJ start two hours into a long evening.
RoleShift window_of(const std::string& role, int opens, int closes) {
  // Minutes the venue is open, counting across midnight: opens 20:00 (1200) and closes 02:00 (120)
  // gives 120 + 1440 − 1200 = 360.
  const int span = closes > opens ? closes - opens : closes + 1440 - opens;
  if (role == "bar" || role == "service")
    return RoleShift{role, 0, (opens - 30 + 1440) % 1440, (closes + 30) % 1440};
  // Door and DJ start late only if at least three hours remain afterwards, so only when open at
  // least five hours: 17:00–23:00 (span 360) starts door at 19:00, 17:00–21:00 (span 240) starts
  // at 17:00.
  const int start = span - 120 >= 180 ? opens + 120 : opens;
  return {role, 0, start % 1440, closes};
}

}  // namespace

// Any unknown role falls through to "DJ", as in role_shift_type.
const char* role_label(const std::string& role) {
  if (role == "bar") return "Bar";
  if (role == "service") return "Service";
  if (role == "door") return "Tür";
  return "DJ";
}

const char* role_shift_type(const std::string& role) {
  if (role == "bar") return "Theke";
  if (role == "service") return "Service";
  if (role == "door") return "Einlass";
  return "DJ";
}

// A closed day keeps its input but has no shifts, zero headcount and zero cost.
DayRecommendation recommend_day(const DayInput& in, const PlanningSettings& settings,
                                const std::map<std::string, std::int64_t>& hourly_rate_cents) {
  DayRecommendation out;
  out.input = in;
  if (in.closed) return out;
  // Negative forecasts count as zero, and the target is at least one cent to avoid dividing by
  // zero; 3000 € at 5000 cents (50 €/h) gives 60 labour hours.
  const double labour_hours =
      std::max(0.0, in.predicted) /
      (static_cast<double>(std::max<std::int64_t>(settings.revenue_per_labor_hour_cents, 1)) /
       100.0);
  for (const std::string role : kRoles) {
    auto shift = window_of(role, in.opens, in.closes);
    // Hours for the role divided by one shift's length: bar at 40 % of 60 h over 16:30–23:30 (7 h)
    // wants 24 / 7 ≈ 3.43, rounded to 3 people.
    const double wanted = labour_hours * share_of(settings, role) / 100.0 / shift.hours();
    shift.count = static_cast<int>(std::lround(wanted));
    if (role == "bar" || role == "service")
      shift.count = std::max(shift.count, 1);  // someone serves at all
    // Door or DJ rounded to nobody is dropped from the day entirely.
    if (shift.count == 0) continue;
    const auto rate =
        hourly_rate_cents.count(role) ? hourly_rate_cents.at(role) : kDefaultHourlyRateCents;
    // Roles missing from the rate map are costed at kDefaultHourlyRateCents.
    out.cost_cents += std::llround(shift.count * shift.hours() * static_cast<double>(rate));
    out.headcount += shift.count;
    out.shifts.push_back(shift);
  }
  // Orders by start time measured from an hour before opening, so a 16:30 setup for a 17:00
  // opening sorts first and a 01:00 start sorts last; stable_sort keeps kRoles order for equal
  // starts.
  std::stable_sort(out.shifts.begin(), out.shifts.end(),
                   [&](const RoleShift& a, const RoleShift& b) {
                     // Times before the opening count as the evening's, after-midnight starts as
                     // late.
                     auto key = [&](int minute) { return (minute - in.opens + 60 + 1440) % 1440; };
                     return key(a.start) < key(b.start);
                   });
  if (in.holiday) out.notes = "Feiertag: " + *in.holiday;
  return out;
}

}  // namespace quillet::insight
