/*
 * Pure arithmetic on minutes: shift lengths that may cross midnight, net time after a break,
 * local-minute spans for overlap tests, membership in inclusive day ranges, and rounding to
 * hundredths of an hour.
 */
#include "team/durations.hpp"

#include <algorithm>
#include <cmath>

namespace quillet::team {

int shift_minutes(int start_minute, int end_minute) {
  // Equal start and end takes the second branch and gives 1440, a full day.
  return end_minute > start_minute ? end_minute - start_minute : end_minute + 1440 - start_minute;
}

int net_minutes(int gross_minutes, int break_minutes) {
  // A negative break counts as zero, so it never adds time.
  return std::max(0, gross_minutes - std::max(0, break_minutes));
}

Span shift_span(int day, int start_minute, int end_minute) {
  // Widened before multiplying, since day × 1440 can exceed int.
  const std::int64_t begin = static_cast<std::int64_t>(day) * 1440 + start_minute;
  return {begin, begin + shift_minutes(start_minute, end_minute)};
}

bool overlaps(const Span& a, const Span& b) {
  return a.begin < b.end && b.begin < a.end;
}

bool covers(const std::vector<DayRange>& ranges, int day) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [day](const DayRange& r) { return r.first <= day && day <= r.last; });
}

double hours_of(std::int64_t minutes) {
  // Rounds to hundredths: 95 minutes gives 1.5833…, which becomes 158.33, is rounded to 158, and
  // comes out as 1.58.
  return std::round(static_cast<double>(minutes) / 60.0 * 100.0) / 100.0;
}

}  // namespace quillet::team
