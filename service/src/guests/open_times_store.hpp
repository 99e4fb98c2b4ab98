#pragma once
// The venue's weekly opening times and its single-day overrides (rest day,
// locked day, a day's note), and what both make of one day.
#include <optional>
#include <string>
#include <vector>

#include "guests/booking_rules.hpp"
#include "store/database.hpp"

namespace quillet::guests {

struct OpenTime {
  int weekday = 0;  // 0 = Monday
  std::string opens;   // "HH:MM"
  std::string closes;  // "HH:MM"; at or before `opens`: the next day
};

struct DayOverride {
  std::string day;
  std::string status;  // ruhetag, gesperrt, open
  std::optional<std::string> note;
};

// A day as bookings see it: its status (an override's, else "ruhetag" for a
// weekday without opening times, else "open"), its openings and its note.
struct DayPlan {
  std::string status;
  std::vector<Opening> openings;  // empty unless open
  std::optional<std::string> note;
  bool is_open() const { return status == "open" && !openings.empty(); }
};

DayPlan plan_day(int day, const std::vector<OpenTime>& week,
                 const std::optional<DayOverride>& override_for_day);

class OpenTimesStore {
 public:
  explicit OpenTimesStore(store::VenueDb& db) : db_(db) {}

  std::vector<OpenTime> week();
  void replace_week(const std::vector<OpenTime>& times);
  // Overrides of the days in [first, last], by day.
  std::vector<DayOverride> overrides(const std::string& first, const std::string& last);
  void set_override(const DayOverride& o, const std::string& actor_id);
  bool remove_override(const std::string& day);

  DayPlan plan(int day);

 private:
  store::VenueDb& db_;
};

}  // namespace quillet::guests
