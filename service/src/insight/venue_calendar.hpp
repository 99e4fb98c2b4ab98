#pragma once
// What the forecast and the plan need to know of a venue's days: its revenue
// history, its public holidays and which coming days it is closed.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "insight/forecast_model.hpp"
#include "store/database.hpp"

namespace quillet::insight {

// The open days with takings in [first, last], in day order.
std::vector<DayRevenue> revenue_history(store::VenueDb& db, int first, int last);
// Holidays of the venue's state in the calendar years of [first, last], by day.
std::map<int, std::string> venue_holidays(store::VenueDb& db, int first, int last);
std::set<int> holiday_days(const std::map<int, std::string>& holidays);
// Each day of [first, last] with whether the venue is closed: a rest day of
// its opening times; a venue without opening times is closed on the weekdays
// it had no takings on in the eight weeks before `first`.
std::vector<std::pair<int, bool>> closed_days(store::VenueDb& db, int first, int last,
                                              const std::vector<DayRevenue>& history);
// The forecast of [first, last] from the two years before first.
Forecast venue_forecast(store::VenueDb& db, int first, int last);

// German short weekday label: Mo, Di, …
const char* weekday_label(int day);

}  // namespace quillet::insight
