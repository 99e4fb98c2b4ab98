// The team subsystem's pure rules: planned durations across midnight, overlap
// of shifts on neighbouring days, venue wall clock against UTC, and the life
// of a clock entry.
#include <gtest/gtest.h>

#include "team/civil_time.hpp"
#include "team/clock_rules.hpp"
#include "team/durations.hpp"

namespace quillet::team {
namespace {

int minutes(const char* hhmm) {
  return *parse_time(hhmm);
}
int day(const char* ymd) {
  return *parse_day(ymd);
}

TEST(ShiftDuration, EndNotAfterStartLiesOnTheNextDay) {
  struct Case {
    const char* start;
    const char* end;
    int expected;
  } cases[] = {
      {"17:00", "22:00", 300},  {"22:00", "02:00", 240},  {"22:00", "06:00", 480},
      {"18:00", "18:00", 1440}, {"00:00", "00:00", 1440}, {"23:59", "00:00", 1},
      {"00:00", "23:59", 1439},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shift_minutes(minutes(c.start), minutes(c.end)), c.expected)
        << c.start << "–" << c.end;
  }
}

TEST(ShiftDuration, NetTimeDeductsTheShiftsOwnBreak) {
  struct Case {
    int gross, brk, expected;
  } cases[] = {{300, 30, 270}, {31, 30, 1}, {25, 30, 0}, {240, 0, 240}, {240, -5, 240}};
  for (const auto& c : cases) EXPECT_EQ(net_minutes(c.gross, c.brk), c.expected);
}

TEST(ShiftOverlap, CountsNightShiftsOfTheNeighbouringDays) {
  struct Case {
    const char* what;
    const char* day_a;
    const char* a_start;
    const char* a_end;
    const char* day_b;
    const char* b_start;
    const char* b_end;
    bool expected;
  } cases[] = {
      {"same day, apart", "2026-12-18", "10:00", "14:00", "2026-12-18", "17:00", "22:00", false},
      {"same day, touching", "2026-12-18", "10:00", "17:00", "2026-12-18", "17:00", "22:00", false},
      {"same day, crossing", "2026-12-18", "10:00", "17:30", "2026-12-18", "17:00", "22:00", true},
      {"previous night runs into the morning", "2026-12-17", "22:00", "03:00", "2026-12-18",
       "02:00", "08:00", true},
      {"previous night ends before", "2026-12-17", "22:00", "03:00", "2026-12-18", "03:00", "08:00",
       false},
      {"night runs into next day's early shift", "2026-12-18", "20:00", "06:00", "2026-12-19",
       "05:00", "12:00", true},
      {"24-hour shift covers the whole next morning", "2026-12-18", "08:00", "08:00", "2026-12-19",
       "07:00", "09:00", true},
      {"two days apart", "2026-12-16", "22:00", "04:00", "2026-12-18", "00:00", "04:00", false},
  };
  for (const auto& c : cases) {
    const Span a = shift_span(day(c.day_a), minutes(c.a_start), minutes(c.a_end));
    const Span b = shift_span(day(c.day_b), minutes(c.b_start), minutes(c.b_end));
    EXPECT_EQ(overlaps(a, b), c.expected) << c.what;
    EXPECT_EQ(overlaps(b, a), c.expected) << c.what << " (reversed)";
  }
}

TEST(Absence, CoversBothEndDays) {
  const std::vector<DayRange> ranges{{day("2026-12-10"), day("2026-12-12")}};
  EXPECT_FALSE(covers(ranges, day("2026-12-09")));
  EXPECT_TRUE(covers(ranges, day("2026-12-10")));
  EXPECT_TRUE(covers(ranges, day("2026-12-12")));
  EXPECT_FALSE(covers(ranges, day("2026-12-13")));
}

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
  const LocalTime t = berlin.to_local(*parse_instant("2026-12-16T23:30:00Z"));
  EXPECT_EQ(format_day(t.day), "2026-12-17");
  EXPECT_EQ(format_time(t.minute), "00:30");
  EXPECT_EQ(VenueZone::named("UTC").to_utc(day("2026-07-01"), 600),
            *parse_instant("2026-07-01T10:00:00Z"));
}

TEST(ClockReview, DecisionsByEntryState) {
  struct Case {
    const char* from;
    Decision decision;
    const char* to;  // nullptr: refused
  } cases[] = {
      {"open", Decision::approve, nullptr},         {"open", Decision::reject, nullptr},
      {"completed", Decision::approve, "approved"}, {"completed", Decision::reject, "disputed"},
      {"approved", Decision::approve, "approved"},  {"approved", Decision::reject, "disputed"},
      {"disputed", Decision::approve, "approved"},  {"disputed", Decision::reject, "disputed"},
  };
  for (const auto& c : cases) {
    const ReviewOutcome out = review(c.from, c.decision);
    if (c.to) {
      EXPECT_EQ(out.status, c.to) << c.from;
    } else {
      EXPECT_FALSE(out.status) << c.from;
      EXPECT_FALSE(out.refusal.empty()) << c.from;
    }
  }
}

TEST(WorkingTimeStatus, FromTheClockEntriesOfOneShiftAndPerson) {
  struct Case {
    std::vector<EntryFacts> entries;
    const char* expected;
  } cases[] = {
      {{}, "open"},
      {{{"approved", false}}, "confirmed"},
      {{{"approved", false}, {"approved", false}}, "confirmed"},
      {{{"completed", false}}, "pending"},
      {{{"open", false}}, "pending"},
      {{{"approved", false}, {"completed", false}}, "pending"},
      {{{"completed", true}}, "change_request"},
      {{{"open", true}}, "change_request"},
      {{{"disputed", false}, {"approved", false}}, "disputed"},
      {{{"disputed", true}}, "change_request"},
  };
  for (const auto& c : cases) EXPECT_EQ(working_time_status(c.entries), c.expected);
}

TEST(ForgottenClockOut, ClosesAtThePlannedEndOnceItHasPassed) {
  const std::int64_t in = 1000, end = 5000;
  EXPECT_EQ(forgotten_clock_out(in, end, 4999), std::nullopt);
  EXPECT_EQ(forgotten_clock_out(in, end, 5000), end);
  EXPECT_EQ(forgotten_clock_out(in, end, 90000), end);
  EXPECT_EQ(forgotten_clock_out(6000, end, 90000), std::nullopt);  // clocked in after the end
}

TEST(ClockSpan, RoundsToWholeMinutesAndNeverGoesNegative) {
  EXPECT_EQ(span_minutes(0, 29), 0);
  EXPECT_EQ(span_minutes(0, 30), 1);
  EXPECT_EQ(span_minutes(0, 8 * 3600), 480);
  EXPECT_EQ(span_minutes(100, 50), 0);
}

}  // namespace
}  // namespace quillet::team
