#pragma once
// How a day's forecast becomes a headcount: the labour hours the revenue
// pays for at the venue's revenue-per-labour-hour target, split into roles
// by their shares, each role's shift running from its opening hours. Pure.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "insight/revenue_store.hpp"

namespace quillet::insight {

inline constexpr const char* kRoles[] = {"bar", "service", "door", "dj"};
inline constexpr std::int64_t kDefaultHourlyRateCents = 1500;

struct RoleShift {
  std::string role;
  int count = 0;
  int start = 0, end = 0;  // minutes of the day; an end at or before the start lies on the next day
  double hours() const { return (end > start ? end - start : end + 1440 - start) / 60.0; }
};

struct DayInput {
  int day = 0;
  bool closed = false;
  double predicted = 0, lower = 0, upper = 0;  // euros
  int opens = 17 * 60, closes = 23 * 60;       // the day's opening hours
  std::optional<std::string> holiday;
};

struct DayRecommendation {
  DayInput input;
  std::vector<RoleShift> shifts;  // in order of time
  int headcount = 0;
  std::int64_t cost_cents = 0;
  std::string notes;
};

DayRecommendation recommend_day(const DayInput& in, const PlanningSettings& settings,
                                const std::map<std::string, std::int64_t>& hourly_rate_cents);
const char* role_label(const std::string& role);  // German: Bar, Service, Tür, DJ
const char* role_shift_type(
    const std::string& role);  // the shift plan's area: Theke, Service, Einlass, DJ

}  // namespace quillet::insight
