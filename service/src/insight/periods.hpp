#pragma once
// Calendar spans of the revenue figures and their year-before counterparts.
#include <optional>

namespace quillet::insight {

struct Span {
  int first = 0, last = 0;  // days since 1970-01-01, inclusive
};

// The same calendar day a year before; 29 February becomes 28 February.
int same_day_year_before(int day);
Span year_before(const Span& s);
Span week_to_date(int today);
Span month_to_date(int today);
// From the first of the month five months back to today: six calendar months.
Span six_months_to_date(int today);
Span year_to_date(int today);
// Change in percent with one decimal; nothing without a base to compare with.
std::optional<double> change_pct(double now, std::optional<double> before);

}  // namespace quillet::insight
