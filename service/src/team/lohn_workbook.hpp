#pragma once
// The payroll-preparation workbook: a summary per person and the single
// released entries behind it. Built from released (approved) time only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet::team {

struct LohnEntry {
  std::string work_date;  // yyyy-MM-dd
  std::string staff_id;
  std::string last_name;
  std::string first_name;
  std::string area;       // empty for unplanned work
  std::string clock_in;   // local "HH:MM"
  std::string clock_out;  // local "HH:MM"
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
  std::string created_at;          // local "dd.MM.yyyy HH:MM"
  std::vector<LohnPerson> people;  // in the order the summary lists them
  std::vector<LohnEntry> entries;  // by day
};

// The .xlsx file as bytes.
std::string build_lohn_workbook(const LohnReport& report);

// "lohn_vorbereitung_<first>_<last>.xlsx"
std::string lohn_file_name(const LohnReport& report);

}  // namespace quillet::team
