// The pure booking rules: wall-clock arrivals, fitting and free tables, the
// smallest table, and the slots an opening offers.
#include <gtest/gtest.h>

#include "common/civil_time.hpp"
#include "guests/booking_rules.hpp"

namespace quillet::guests {
namespace {

TEST(GuestsRules, ArrivalsAreWallClockTimesWithoutZone) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"2030-06-05T19:30:00", true}, {"2030-06-05T19:30", true},      {"2030-06-05T19:30:00Z", false},
      {"2030-06-05 19:30:00", false}, {"2030-06-05T24:00:00", false}, {"2030-02-30T19:00:00", false},
      {"2030-06-05T19:30:61", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_local_start(c.text).has_value(), c.valid) << c.text;
  const auto start = *parse_local_start("2030-06-05T19:30");
  EXPECT_EQ(format_local_start(start), "2030-06-05T19:30:00");
  EXPECT_EQ(format_local_start(start + 300), "2030-06-06T00:30:00");  // past midnight
  EXPECT_EQ(day_of(start + 300), *common::parse_day("2030-06-06"));
}

TEST(GuestsRules, TheSmallestFreeFittingTableIsChosen) {
  const std::vector<TableSeats> tables{
      {"six", "a", 4, 6}, {"four-a", "a", 1, 4}, {"four-b", "a", 2, 4}, {"two", "a", 1, 2}};
  const std::vector<Booking> held{{"two", 100, 190}, {"four-b", 0, 50}};
  const struct {
    std::int64_t party, start, end;
    std::optional<std::string> table;
  } cases[] = {
      {2, 0, 90, "two"},       // fits, free
      {2, 150, 240, "four-b"}, // two is held; of the fours the one meant for larger parties
      {3, 0, 40, "four-a"},    // four-b held then
      {5, 0, 90, "six"},
      {7, 0, 90, std::nullopt},
      {2, 190, 280, "two"},    // back to back with the booking before
  };
  for (const auto& c : cases)
    EXPECT_EQ(smallest_free_table(tables, c.party, c.start, c.end, held), c.table)
        << c.party << " guests at " << c.start;
}

TEST(GuestsRules, SlotsRunOnTheHalfHourWhileTheStayStillFits) {
  const auto hhmm = [](const std::vector<int>& times) {
    std::vector<std::string> out;
    for (int t : times) out.push_back(common::format_time(t));
    return out;
  };
  EXPECT_EQ(hhmm(slot_times({opening_of(17 * 60 + 15, 20 * 60)}, 90)),
            (std::vector<std::string>{"17:30", "18:00", "18:30"}));
  // Open past midnight: arrivals until the day ends, stays into the night.
  EXPECT_EQ(hhmm(slot_times({opening_of(22 * 60, 60)}, 90)), (std::vector<std::string>{"22:00", "22:30", "23:00", "23:30"}));
  // Lunch and dinner.
  EXPECT_EQ(slot_times({opening_of(12 * 60, 14 * 60), opening_of(18 * 60, 19 * 60)}, 60).size(), 4u);
  EXPECT_TRUE(slot_times({opening_of(17 * 60, 18 * 60)}, 90).empty());
}

}  // namespace
}  // namespace quillet::guests
