/*
 * Formats days and times for short German notification texts, passing through input that doesn't
 * parse.
 */
#include "notifications/wording.hpp"

#include "common/civil_time.hpp"

namespace quillet::notifications {

std::string day_label(const std::string& day) {
  static const char* const kWeekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  const auto parsed = common::parse_day(day);
  // An unparseable day is returned as given.
  if (!parsed) return day;
  // "yyyy-MM-dd" → "dd.MM."
  return std::string(kWeekdays[common::weekday(*parsed)]) + ", " + day.substr(8, 2) + "." +
         day.substr(5, 2) + ".";
}

std::string time_span(const std::string& start, const std::string& end) {
  // Keeps the first five characters, so "17:00:00" becomes "17:00".
  return start.substr(0, 5) + "–" + end.substr(0, 5);
}

}  // namespace quillet::notifications
