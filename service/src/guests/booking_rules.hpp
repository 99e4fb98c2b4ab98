#pragma once
// The pure rules of booking: arrival times in the venue's wall clock, which
// table fits a party, which table a booking gets, and the slots a day offers.
// Times are wall-clock minutes since 1970-01-01 00:00 ("local minutes").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::guests {

// "yyyy-MM-ddTHH:MM" with optional ":SS" and no zone: a zone would say the
// guest arrives at an instant, but a booking means the venue's clock.
std::optional<std::int64_t> parse_local_start(std::string_view text);
std::string format_local_start(std::int64_t local_minutes);  // "yyyy-MM-ddTHH:MM:00"
int day_of(std::int64_t local_minutes);

struct TableSeats {
  std::string id;
  std::string area_id;
  std::int64_t min_capacity = 1;
  std::int64_t max_capacity = 1;
};

struct Booking {  // a reservation that holds its table
  std::string table_id;
  std::int64_t start = 0;
  std::int64_t end = 0;
};

bool fits(const TableSeats& table, std::int64_t party_size);
bool is_free(std::string_view table_id, std::int64_t start, std::int64_t end,
             const std::vector<Booking>& held);
// The free fitting table with the fewest seats (then the highest minimum, so
// that small tables stay for small parties); `tables` in floor-plan order
// decides the rest.
std::optional<std::string> smallest_free_table(const std::vector<TableSeats>& tables,
                                               std::int64_t party_size, std::int64_t start,
                                               std::int64_t end,
                                               const std::vector<Booking>& held);

// One opening of a day, in minutes from that day's midnight; `closes` beyond
// 1440 lies on the next day.
struct Opening {
  int opens = 0;
  int closes = 0;
};
// "HH:MM" pairs; a closing at or before the opening lies on the next day.
Opening opening_of(int opens, int closes);

inline constexpr int kSlotStep = 30;
// Arrival times (minutes from the day's midnight) every kSlotStep minutes
// while a stay of `duration` still ends by closing time.
std::vector<int> slot_times(const std::vector<Opening>& openings, int duration);

}  // namespace quillet::guests
