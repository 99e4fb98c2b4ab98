// Days, times and instants as the service reads and writes them, and venue
// wall clock against UTC.
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/civil_time.hpp"

namespace quillet::common {
namespace {

// Both helpers dereference the optional without checking, so they may only be given texts the
// parser accepts.
int minutes(const char* hhmm) {
  return *parse_time(hhmm);
}
int day(const char* ymd) {
  return *parse_day(ymd);
}

// weekday counts from Monday as 0, so Sunday 2026-12-20 is 6. month_last_day follows leap years:
// February 2024 ends on the 29th. parse_time returns minutes after midnight and needs a two-digit
// hour below 24.
TEST(CivilTime, ReadsAndWritesDaysTimesAndInstants) {
  EXPECT_EQ(format_day(day("2024-02-29")), "2024-02-29");
  EXPECT_FALSE(parse_day("2025-02-29"));
  EXPECT_FALSE(parse_day("2026-13-01"));
  EXPECT_FALSE(parse_day("26-12-01"));
  EXPECT_EQ(weekday(day("2026-12-14")), 0);  // a Monday
  EXPECT_EQ(weekday(day("2026-12-20")), 6);
  EXPECT_EQ(format_day(month_first_day(day("2026-03-15"))), "2026-03-01");
  EXPECT_EQ(format_day(month_last_day(day("2024-02-10"))), "2024-02-29");
  EXPECT_EQ(parse_time("18:30:00"), 18 * 60 + 30);
  EXPECT_FALSE(parse_time("24:00"));
  EXPECT_FALSE(parse_time("7:00"));

  // Fractions of a second are dropped, seconds may be left out, and an offset is subtracted. For
  // example, 00:30+02:00 on the 16th becomes 22:30Z on the 15th. A text without a zone, or with
  // anything after the Z, is refused.
  struct Case {
    const char* text;
    const char* utc;  // nullptr: refused
  } cases[] = {
      {"2026-12-16T21:30:00Z", "2026-12-16T21:30:00Z"},
      {"2026-12-16T21:30:00.123Z", "2026-12-16T21:30:00Z"},
      {"2026-12-16T21:30Z", "2026-12-16T21:30:00Z"},
      {"2026-12-16T22:30:00+01:00", "2026-12-16T21:30:00Z"},
      {"2026-12-16T00:30:00+02:00", "2026-12-15T22:30:00Z"},
      {"2026-12-16T21:30:00", nullptr},  // no zone: ambiguous
      {"2026-12-16", nullptr},
      {"2026-12-16T25:00:00Z", nullptr},
      {"2026-12-16T21:30:00Zjunk", nullptr},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_instant(c.text);
    if (!c.utc) {
      EXPECT_FALSE(parsed) << c.text;
    } else {
      ASSERT_TRUE(parsed) << c.text;
      EXPECT_EQ(format_instant(*parsed), c.utc) << c.text;
    }
  }
}

// Berlin is UTC+1 in winter and UTC+2 in summer. The missing 02:30 on the spring switch maps to
// 01:30Z, the same instant as 03:30 local. The doubled 02:30 on the autumn switch takes its first,
// summer-time occurrence, 00:30Z.
TEST(VenueZone, BerlinWallClockAgainstUtcAcrossSummerTime) {
  const VenueZone berlin = VenueZone::named("Europe/Berlin");
  struct Case {
    const char* local_day;
    const char* local_time;
    const char* utc;
  } cases[] = {
      {"2026-12-16", "22:00", "2026-12-16T21:00:00Z"},  // winter: +1
      {"2026-07-01", "22:00", "2026-07-01T20:00:00Z"},  // summer: +2
      {"2026-03-29", "01:30", "2026-03-29T00:30:00Z"},  // before the spring switch
      {"2026-03-29", "03:30", "2026-03-29T01:30:00Z"},  // after it
      {"2026-03-29", "02:30", "2026-03-29T01:30:00Z"},  // the hour that does not exist
      {"2026-10-25", "02:30", "2026-10-25T00:30:00Z"},  // the hour that happens twice: first
      {"2026-10-25", "03:30", "2026-10-25T02:30:00Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_instant(berlin.to_utc(day(c.local_day), minutes(c.local_time))), c.utc)
        << c.local_day << " " << c.local_time;
  }
  // Converting back can change the day: 23:30Z plus one hour is 00:30 on the 17th.
  const LocalTime t = berlin.to_local(*parse_instant("2026-12-16T23:30:00Z"));
  EXPECT_EQ(format_day(t.day), "2026-12-17");
  EXPECT_EQ(format_time(t.minute), "00:30");
  // In UTC the local minute is the UTC minute: 600 minutes is 10:00.
  EXPECT_EQ(VenueZone::named("UTC").to_utc(day("2026-07-01"), 600),
            *parse_instant("2026-07-01T10:00:00Z"));
}

// Zone names must match exactly, so a lower-case name or a trailing blank is refused.
// America/New_York is refused too, and the error message must name the zone it refused.
TEST(VenueZone, RefusesAZoneItDoesNotKnow) {
  for (const char* name : {"Mars/Olympus", "", "europe/berlin", "Europe/Berlin "}) {
    EXPECT_THROW(VenueZone::named(name), std::invalid_argument) << '"' << name << '"';
  }
  try {
    VenueZone::named("America/New_York");
    FAIL() << "an unknown zone was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("America/New_York"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace quillet::common
