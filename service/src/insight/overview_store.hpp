#pragma once
// The start page's reads of the team's records: today's shifts and their
// people, open clock entries, absences, unread notifications.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::insight {

struct ShiftCounts {
  std::int64_t staff_on_shift = 0;  // distinct people on today's shifts
  std::int64_t open_shifts = 0;     // coming shifts with fewer people than required
  std::int64_t pending_shifts = 0;  // coming shifts not yet published
};
ShiftCounts shift_counts(store::VenueDb& db, const std::string& today, const std::string& until);
std::int64_t active_staff_count(store::VenueDb& db);
std::int64_t unread_notifications(store::VenueDb& db, const std::string& staff_id);

struct AbsenceLine {
  std::string staff_name, start_date, end_date;
};
std::vector<AbsenceLine> absences_between(store::VenueDb& db, const std::string& first,
                                          const std::string& last);

struct OpenClockEntry {
  std::string id, staff_name, clock_in;
  std::optional<std::string> shift_type;  // nothing for unplanned work
};
std::vector<OpenClockEntry> open_clock_entries(store::VenueDb& db);

struct PlannedStart {
  std::string staff_name, shift_type, start_time, end_time;
};
// People on the day's shifts who have no clock entry for that shift.
std::vector<PlannedStart> not_clocked_in(store::VenueDb& db, const std::string& day);

}  // namespace quillet::insight
