#pragma once
// The venue's business day: a night that runs past midnight belongs to the
// day it began on, so the day changes at 06:00 on the venue's clock.
#include <cstdint>
#include <string>

#include "store/database.hpp"

namespace quillet::finance {

inline constexpr int kBusinessDayStartMinute = 6 * 60;

// Local minutes since 1970-01-01 → the business day (days since 1970-01-01).
inline int business_day_of(std::int64_t local_minutes) {
  const auto shifted = local_minutes - kBusinessDayStartMinute;
  return static_cast<int>(shifted >= 0 ? shifted / 1440 : (shifted - 1439) / 1440);
}

int business_today(store::VenueDb& db);
std::string business_today_text(store::VenueDb& db);

// "yyyy-MM" from the query → first and last day; 422 naming `month` otherwise.
struct MonthDays {
  std::string first;
  std::string last;
};
MonthDays month_days(const std::string& month);

}  // namespace quillet::finance
