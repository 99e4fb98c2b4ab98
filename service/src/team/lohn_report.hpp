#pragma once
// What the payroll-preparation workbook reports: released (approved) time
// only, on the venue's wall clock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet::team {

struct LohnEntry {
  std::string work_date;  // yyyy-MM-dd; work past midnight stays on its day
  std::string staff_id;
  std::string last_name;
  std::string first_name;
  std::string area;          // empty for unplanned work
  int clock_in_minute = 0;   // venue's wall clock, minutes since midnight
  int clock_out_minute = 0;  // likewise; smaller than clock-in after midnight
  std::int64_t break_minutes = 0;
  std::int64_t net_minutes = 0;
  std::string planned;  // "18:00–23:00" or "ungeplant"
};

struct LohnPerson {
  std::string staff_id;
  std::string last_name;
  std::string first_name;
  std::string employment_type;
  std::optional<std::int64_t> hourly_rate_cents;
};

struct LohnReport {
  std::string venue_name;
  std::string first_day;
  std::string last_day;
  std::string created_at;          // venue's wall clock, "dd.MM.yyyy HH:MM"
  std::vector<LohnPerson> people;  // in the order the summary lists them
  std::vector<LohnEntry> entries;  // by work day
};

}  // namespace quillet::team
