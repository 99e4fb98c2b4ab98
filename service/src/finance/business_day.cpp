/*
 * Turns the venue's clock into a business day, and turns a "yyyy-MM" month from a query into the
 * text of its first and last day.
 */
#include "finance/business_day.hpp"

#include "common/civil_time.hpp"
#include "guests/venue_clock.hpp"
#include "http/input.hpp"

namespace quillet::finance {

int business_today(store::VenueDb& db) { return business_day_of(guests::venue_now_minutes(db)); }

std::string business_today_text(store::VenueDb& db) { return common::format_day(business_today(db)); }

MonthDays month_days(const std::string& month) {
  // Only a 7-character text is tried, and it is read as that text plus "-01", so "yyyy-MM" is
  // checked as the first of its month; any other length gives no day.
  const auto day = month.size() == 7 ? common::parse_day(month + "-01") : std::nullopt;
  if (!day) http::invalid("month", "Monat im Format JJJJ-MM erwartet.");
  return {common::format_day(*day), common::format_day(common::month_last_day(*day))};
}

}  // namespace quillet::finance
