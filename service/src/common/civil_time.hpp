#pragma once
// Calendar days, wall-clock times and UTC instants as the service stores
// them: days "yyyy-MM-dd", times "HH:MM", instants
// "yyyy-MM-ddTHH:MM:SSZ". Planned shifts live in the venue's wall-clock time,
// clock entries in UTC; VenueZone converts between the two.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::common {

// Days are counted from 1970-01-01 (day 0).
std::optional<int> parse_day(std::string_view text);
std::string format_day(int day);
int weekday(int day);  // 0 = Monday … 6 = Sunday
int month_first_day(int day);
int month_last_day(int day);

// Minutes since midnight; "HH:MM" or "HH:MM:SS" (seconds ignored).
std::optional<int> parse_time(std::string_view text);
std::string format_time(int minute_of_day);

// Seconds since the epoch. Accepts "yyyy-MM-ddTHH:MM[:SS[.fff]]" followed by
// "Z" or "+hh:mm"/"-hh:mm" — browsers send the fractional form.
std::optional<std::int64_t> parse_instant(std::string_view text);
std::string format_instant(std::int64_t seconds);

struct LocalTime {
  int day;
  int minute;  // 0 … 1439
};

// A venue's time zone: a standard offset and, for European venues, the EU
// summer-time rule (last Sunday of March to last Sunday of October, switching
// at 01:00 UTC). The service runs where the standard library has no time-zone
// database, and every venue it serves uses one of these zones.
struct VenueZone {
  int standard_offset_minutes = 60;
  bool eu_summer_time = true;

  // Throws std::invalid_argument for a name outside the table: a guessed zone
  // would put every clock entry and payroll line on the wrong hour.
  static VenueZone named(std::string_view iana_name);
  int offset_minutes_at(std::int64_t utc_seconds) const;
  LocalTime to_local(std::int64_t utc_seconds) const;
  // In the spring gap the later reading wins; in the autumn overlap the
  // earlier (summer-time) one.
  std::int64_t to_utc(int day, int minute_of_day) const;
};

// Local date-time without zone, "yyyy-MM-ddTHH:MM:00", for planned times: a
// browser reads it as wall-clock time, which is what a shift plan means.
std::string format_local(int day, int minute_of_day);

}  // namespace quillet::common
