/*
 * Converts between calendar days counted from 1970-01-01, minutes of the day and UTC seconds, and
 * parses and formats the text forms the header describes. The day arithmetic rests on two inverse
 * helpers, days_from_civil and civil_from_days. Parsing checks ranges, including days_in_month,
 * before it converts, and formatting runs the inverse. VenueZone adds a fixed table of zones:
 * offset_minutes_at finds the EU summer-time span of the instant's year through last_sunday, and
 * to_local and to_utc apply that offset in the two directions.
 */
#include "common/civil_time.hpp"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace quillet::common {
namespace {

// Howard Hinnant's days-from-civil algorithm (proleptic Gregorian).
int days_from_civil(int y, unsigned m, unsigned d) {
  // Counting years from March puts the leap day at the end of the year, so January and February
  // count toward the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and 4*146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int>(doe) - 719468;
}

struct Civil {
  int y;
  unsigned m;
  unsigned d;
};

// Inverse of days_from_civil: adding 719468 moves day 0 to 0000-03-01, and floor division splits
// off 400-year eras of 146097 days, so negative days also work.
Civil civil_from_days(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int y = static_cast<int>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2), m, d};
}

bool is_leap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned days_in_month(int y, unsigned m) {
  static constexpr std::array<unsigned, 12> k{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : k[m - 1];
}

// Reads exactly `n` digits at `pos`.
std::optional<int> digits(std::string_view s, std::size_t pos, std::size_t n) {
  if (pos + n > s.size()) return std::nullopt;
  int v = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

int last_sunday(int year, unsigned month) {
  const int last = days_from_civil(year, month, days_in_month(year, month));
  // Steps back from the month's last day to its Sunday: weekday 6 (Sunday) steps back 0 days, 5
  // (Saturday) steps back 6, and 0 (Monday) steps back 1.
  return last - (weekday(last) + 1) % 7;
}

}  // namespace

std::optional<int> parse_day(std::string_view s) {
  // Only the exact yyyy-MM-dd layout passes; days_in_month then rejects dates such as 2026-02-29
  // that the digits alone would allow.
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  auto y = digits(s, 0, 4), m = digits(s, 5, 2), d = digits(s, 8, 2);
  if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
  if (static_cast<unsigned>(*d) > days_in_month(*y, static_cast<unsigned>(*m))) return std::nullopt;
  return days_from_civil(*y, static_cast<unsigned>(*m), static_cast<unsigned>(*d));
}

std::string format_day(int day) {
  const Civil c = civil_from_days(day);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", c.y, c.m, c.d);
  return buf;
}

int weekday(int day) {
  // 1970-01-01 was a Thursday (3 when Monday is 0).
  const int w = (day + 3) % 7;
  return w < 0 ? w + 7 : w;
}

int month_first_day(int day) {
  const Civil c = civil_from_days(day);
  return days_from_civil(c.y, c.m, 1);
}

int month_last_day(int day) {
  const Civil c = civil_from_days(day);
  return days_from_civil(c.y, c.m, days_in_month(c.y, c.m));
}

std::optional<int> parse_time(std::string_view s) {
  // Seconds, when present, are range-checked but dropped, so "18:30:45" gives 1110.
  if (s.size() != 5 && s.size() != 8) return std::nullopt;
  if (s[2] != ':' || (s.size() == 8 && s[5] != ':')) return std::nullopt;
  auto h = digits(s, 0, 2), m = digits(s, 3, 2);
  if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
  if (s.size() == 8) {
    auto sec = digits(s, 6, 2);
    if (!sec || *sec > 59) return std::nullopt;
  }
  return *h * 60 + *m;
}

std::string format_time(int minute_of_day) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minute_of_day / 60, minute_of_day % 60);
  return buf;
}

std::optional<std::int64_t> parse_instant(std::string_view s) {
  // The first 16 characters hold the date, a separator and HH:MM. The rest is walked with pos, and
  // any character left over after the zone fails the parse.
  if (s.size() < 16 || (s[10] != 'T' && s[10] != ' ')) return std::nullopt;
  auto day = parse_day(s.substr(0, 10));
  auto minute = parse_time(s.substr(11, 5));
  if (!day || !minute) return std::nullopt;
  std::size_t pos = 16;
  int second = 0;
  if (pos < s.size() && s[pos] == ':') {
    auto sec = digits(s, pos + 1, 2);
    if (!sec || *sec > 59) return std::nullopt;
    second = *sec;
    pos += 3;
    if (pos < s.size() && s[pos] == '.') {
      ++pos;
      // Fractional digits are skipped, so the result is truncated to whole seconds; a dot with no
      // digits after it is rejected.
      const std::size_t start = pos;
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
      if (pos == start) return std::nullopt;
    }
  }
  int offset = 0;
  if (pos < s.size() && s[pos] == 'Z') {
    ++pos;
  } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    auto oh = digits(s, pos + 1, 2), om = digits(s, pos + 4, 2);
    if (!oh || !om || pos + 6 > s.size() || s[pos + 3] != ':' || *oh > 23 || *om > 59) {
      return std::nullopt;
    }
    offset = (*oh * 60 + *om) * (s[pos] == '-' ? -1 : 1);
    pos += 6;
  } else {
    return std::nullopt;  // an instant without zone is ambiguous
  }
  if (pos != s.size()) return std::nullopt;
  // The offset is subtracted to reach UTC: "2026-03-01T10:00+01:00" gives 600 - 60 = 540 minutes
  // into the day, which is 09:00Z.
  return (static_cast<std::int64_t>(*day) * 1440 + *minute - offset) * 60 + second;
}

std::string format_instant(std::int64_t seconds) {
  // Integer division truncates toward zero, so a negative remainder is moved into the previous
  // day: -1 gives day -1 and rest 86399, which is 1969-12-31T23:59:59Z.
  std::int64_t day = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --day;
  }
  const Civil c = civil_from_days(static_cast<int>(day));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", c.y, c.m, c.d,
                static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                static_cast<int>(rest % 60));
  return buf;
}

std::string format_local(int day, int minute_of_day) {
  return format_day(day) + "T" + format_time(minute_of_day) + ":00";
}

VenueZone VenueZone::named(std::string_view name) {
  struct Known {
    std::string_view name;
    VenueZone zone;
  };
  static constexpr std::array<Known, 14> kKnown{{
      {"UTC", {0, false}},
      {"Etc/UTC", {0, false}},
      {"Europe/London", {0, true}},
      {"Europe/Dublin", {0, true}},
      {"Europe/Lisbon", {0, true}},
      {"Europe/Berlin", {60, true}},
      {"Europe/Vienna", {60, true}},
      {"Europe/Zurich", {60, true}},
      {"Europe/Paris", {60, true}},
      {"Europe/Amsterdam", {60, true}},
      {"Europe/Madrid", {60, true}},
      {"Europe/Warsaw", {60, true}},
      {"Europe/Athens", {120, true}},
      {"Europe/Istanbul", {180, false}},
  }};
  for (const auto& k : kKnown) {
    if (k.name == name) return k.zone;
  }
  throw std::invalid_argument("unknown time zone \"" + std::string(name) + "\"");
}

int VenueZone::offset_minutes_at(std::int64_t utc_seconds) const {
  if (!eu_summer_time) return standard_offset_minutes;
  const int day = static_cast<int>((utc_seconds >= 0 ? utc_seconds : utc_seconds - 86399) / 86400);
  const int year = civil_from_days(day).y;
  // For every zone in the table, both switches happen at 01:00 UTC on the day last_sunday returns;
  // summer is the half-open span between them.
  const std::int64_t begins = (static_cast<std::int64_t>(last_sunday(year, 3)) * 24 + 1) * 3600;
  const std::int64_t ends = (static_cast<std::int64_t>(last_sunday(year, 10)) * 24 + 1) * 3600;
  const bool summer = utc_seconds >= begins && utc_seconds < ends;
  return standard_offset_minutes + (summer ? 60 : 0);
}

LocalTime VenueZone::to_local(std::int64_t utc_seconds) const {
  // Seconds are floored to whole minutes before the offset is added, and the day split uses the
  // same negative-remainder correction as format_instant.
  const std::int64_t local_min = (utc_seconds >= 0 ? utc_seconds / 60 : (utc_seconds - 59) / 60) +
                                 offset_minutes_at(utc_seconds);
  std::int64_t day = local_min / 1440;
  std::int64_t minute = local_min % 1440;
  if (minute < 0) {
    minute += 1440;
    --day;
  }
  return {static_cast<int>(day), static_cast<int>(minute)};
}

std::int64_t VenueZone::to_utc(int day, int minute_of_day) const {
  const std::int64_t local = (static_cast<std::int64_t>(day) * 1440 + minute_of_day) * 60;
  // The summer reading is tried first and kept only if its instant really lies in summer time. For
  // Berlin on the October switch day, 02:30 gives the candidate 00:30 UTC, which is before the
  // 01:00 end, so summer wins. On the March switch day the same candidate is before the start, so
  // 01:30 UTC is returned, which reads locally as 03:30.
  const std::int64_t summer = local - (standard_offset_minutes + 60) * 60;
  if (eu_summer_time && offset_minutes_at(summer) == standard_offset_minutes + 60) return summer;
  return local - standard_offset_minutes * 60;
}

}  // namespace quillet::common
