#pragma once
// The rules of planned time, without I/O: one duration rule for every figure
// the service gives out (lists, working hours, the payroll workbook), the
// overlap of two shifts and absence on a day.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet::team {

// A shift whose end is not after its start ends on the next day: 22:00–02:00
// lasts 4 hours, 18:00–18:00 lasts 24. Night work is never counted as zero.
int shift_minutes(int start_minute, int end_minute);

// Worked minutes after the break, never below zero.
int net_minutes(int gross_minutes, int break_minutes);

// A planned shift on the venue's wall clock, in minutes since 1970-01-01
// local time, end exclusive.
struct Span {
  std::int64_t begin;
  std::int64_t end;
};
Span shift_span(int day, int start_minute, int end_minute);
// Touching shifts (one ends at 18:00, the next starts at 18:00) do not overlap.
bool overlaps(const Span& a, const Span& b);

struct DayRange {
  int first;
  int last;
};
// True when `day` lies in any of the ranges (both ends included).
bool covers(const std::vector<DayRange>& ranges, int day);

// Decimal hours with two places, as the lists show them.
double hours_of(std::int64_t minutes);

}  // namespace quillet::team
