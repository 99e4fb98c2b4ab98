/*
 * Calendar arithmetic for the revenue periods on day numbers, splitting and building dates through
 * the yyyy-mm-dd text form of civil_time.
 */
#include "insight/periods.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/civil_time.hpp"

namespace quillet::insight {

namespace {
int make_day(int year, int month, int mday) {
  char text[11];
  // The buffer holds the ten characters of yyyy-mm-dd plus the terminator.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, mday);
  return *common::parse_day(text);
}
}  // namespace

int same_day_year_before(int day) {
  const auto t = common::format_day(day);
  const int year = std::stoi(t.substr(0, 4)) - 1, month = std::stoi(t.substr(5, 2)),
            mday = std::stoi(t.substr(8, 2));
  // The year before a 29 February is never a leap year, so that day maps to 28 February.
  if (month == 2 && mday == 29) return make_day(year, 2, 28);
  return make_day(year, month, mday);
}

Span year_before(const Span& s) {
  return {same_day_year_before(s.first), same_day_year_before(s.last)};
}

Span week_to_date(int today) {
  return {today - common::weekday(today), today};
}

Span month_to_date(int today) {
  return {common::month_first_day(today), today};
}

Span six_months_to_date(int today) {
  int first = common::month_first_day(today);
  // Each step takes the first of the month before, e.g. today 2024-07-15 gives 07-01, then 06-01
  // down to 02-01.
  for (int i = 0; i < 5; ++i) first = common::month_first_day(first - 1);
  return {first, today};
}

Span year_to_date(int today) {
  return {make_day(std::stoi(common::format_day(today).substr(0, 4)), 1, 1), today};
}

std::optional<double> change_pct(double now, std::optional<double> before) {
  if (!before || *before <= 0) return std::nullopt;
  // Rounds to one decimal via tenths of a percent: now 110 and before 100 give 10.0.
  return std::round((now - *before) / *before * 1000.0) / 10.0;
}

}  // namespace quillet::insight
