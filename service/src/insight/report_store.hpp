#pragma once
// Weekly reports: one per finished week, written once.
#include <cstdint>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::insight {

struct WeeklyReport {
  std::string id, week_start, week_end;
  std::int64_t week_number = 0;
  std::string summary_line;
  bool is_read = false;
};

// Newest week first.
std::vector<WeeklyReport> weekly_reports(store::VenueDb& db, std::size_t limit);
// A week that has its report already keeps it (two readers may write at once).
void add_weekly_report(store::VenueDb& db, const WeeklyReport& r);

// Planned labour cost of the days in [first, last]: each assigned person's
// planned hours less breaks at their hourly rate; nothing without any.
std::int64_t planned_labor_cents(store::VenueDb& db, const std::string& first,
                                 const std::string& last);

}  // namespace quillet::insight
