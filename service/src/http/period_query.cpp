/*
 * Turns the period query of a workbook export into a DayPeriod of formatted days. A named `period`
 * returns at once and is never range-checked; otherwise `date_from` and `date_to` are read, a
 * missing end is filled from the other end's month (or from today's month), and the result is
 * checked before returning.
 */
#include "http/period_query.hpp"

#include "common/civil_time.hpp"

namespace quillet::http {

using common::format_day;
using common::month_first_day;
using common::month_last_day;
using common::parse_day;

DayPeriod period_query(const Request& req, int today) {
  // An absent or empty `period`, or "custom", falls through to the explicit day parameters below.
  if (auto period = req.query_value("period"); period && !period->empty() && *period != "custom") {
    if (*period == "week") {
      const int monday = today - common::weekday(today);
      return {format_day(monday), format_day(monday + 6)};
    }
    if (*period == "month") return {format_day(month_first_day(today)), format_day(month_last_day(today))};
    if (*period == "year") {
      const std::string year = format_day(today).substr(0, 4);
      return {year + "-01-01", year + "-12-31"};
    }
    // Any other value is reported against the "period" parameter; control never reaches the date
    // branches with a named period set.
    invalid("period", "Parameter „period“ muss „week“, „month“ oder „year“ sein.");
  }
  const auto from = optional_query_day(req, "date_from");
  const auto to = optional_query_day(req, "date_to");
  DayPeriod p;
  if (from && to) {
    p = {*from, *to};
  } else if (from) {
    // Only a start given: the range ends on the last day of the start's month.
    p = {*from, format_day(month_last_day(*parse_day(*from)))};
  } else if (to) {
    p = {format_day(month_first_day(*parse_day(*to))), *to};
  } else {
    p = {format_day(month_first_day(today)), format_day(month_last_day(today))};
  }
  // Only this path is checked against the 400 limit; the week, month and year answers returned
  // above skip it.
  check_day_range(p, "date_to", 400);
  return p;
}

}  // namespace quillet::http
