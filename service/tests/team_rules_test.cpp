// The team subsystem's pure rules: planned durations across midnight, overlap
// of shifts on neighbouring days, and the life of a clock entry.
#include <gtest/gtest.h>

#include "common/civil_time.hpp"
#include "team/clock_rules.hpp"
#include "team/durations.hpp"

namespace quillet::team {
namespace {

using common::parse_day;
using common::parse_time;

// parse_time gives minutes since midnight. For example, "22:00" gives 1320. It is dereferenced
// unchecked, so it is only given valid literals.
int minutes(const char* hhmm) {
  return *parse_time(hhmm);
}
// parse_day gives a day number in which consecutive days differ by 1.
int day(const char* ymd) {
  return *parse_day(ymd);
}

// An end not after the start lies on the next day. For example, 22:00–02:00 gives 1440 − 1320 +
// 120 = 240, and equal times give a full 1440.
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

// Net time is gross minus break, floored at 0, and a negative break deducts nothing. So 25 − 30
// gives 0, and 240 with −5 gives 240.
TEST(ShiftDuration, NetTimeDeductsTheShiftsOwnBreak) {
  struct Case {
    int gross, brk, expected;
  } cases[] = {{300, 30, 270}, {31, 30, 1}, {25, 30, 0}, {240, 0, 240}, {240, -5, 240}};
  for (const auto& c : cases) EXPECT_EQ(net_minutes(c.gross, c.brk), c.expected);
}

// Spans touching at one instant do not overlap; 10:00–17:00 and 17:00–22:00 give false. The "two
// days apart" night ends on 2026-12-17 at 04:00.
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
    // Overlap must be symmetric, so each case is checked both ways.
    EXPECT_EQ(overlaps(b, a), c.expected) << c.what << " (reversed)";
  }
}

// A range covers both its first and last day.
TEST(Absence, CoversBothEndDays) {
  const std::vector<DayRange> ranges{{day("2026-12-10"), day("2026-12-12")}};
  EXPECT_FALSE(covers(ranges, day("2026-12-09")));
  EXPECT_TRUE(covers(ranges, day("2026-12-10")));
  EXPECT_TRUE(covers(ranges, day("2026-12-12")));
  EXPECT_FALSE(covers(ranges, day("2026-12-13")));
}

// An "open" entry cannot be reviewed either way and returns a refusal text. Decided entries can be
// moved to "approved" or "disputed" again.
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

// In these cases a pending change request wins over every state. Otherwise disputed beats
// approved, any unapproved entry gives "pending", all approved gives "confirmed", and no entries
// give "open".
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

// The clock-out is the planned end once `now` reaches it; at 4999 it is still nothing, at 5000 it
// is 5000.
TEST(ForgottenClockOut, ClosesAtThePlannedEndOnceItHasPassed) {
  const std::int64_t in = 1000, end = 5000;
  EXPECT_EQ(forgotten_clock_out(in, end, 4999), std::nullopt);
  EXPECT_EQ(forgotten_clock_out(in, end, 5000), end);
  EXPECT_EQ(forgotten_clock_out(in, end, 90000), end);
  EXPECT_EQ(forgotten_clock_out(6000, end, 90000), std::nullopt);  // clocked in after the end
}

// Seconds round to the nearest minute, with half rounding up: 29 s gives 0 and 30 s gives 1. An
// end before the start gives 0.
TEST(ClockSpan, RoundsToWholeMinutesAndNeverGoesNegative) {
  EXPECT_EQ(span_minutes(0, 29), 0);
  EXPECT_EQ(span_minutes(0, 30), 1);
  EXPECT_EQ(span_minutes(0, 8 * 3600), 480);
  EXPECT_EQ(span_minutes(100, 50), 0);
}

}  // namespace
}  // namespace quillet::team
