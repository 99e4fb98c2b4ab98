/*
 * Pure functions over local minutes: parsing and formatting booking starts, whether a table fits a
 * party, the half-open overlap test, the smallest-table choice and the half-hour slot grid.
 * Nothing here touches the store; the handlers and the demo seeding share these rules.
 */
#include "guests/booking_rules.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "common/civil_time.hpp"

namespace quillet::guests {

std::optional<std::int64_t> parse_local_start(std::string_view text) {
  // Only 16 or 19 characters pass; "…T19:30" gives day × 1440 + 1170.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  if (text[10] != 'T') return std::nullopt;
  const auto day = common::parse_day(text.substr(0, 10));
  const auto minute = common::parse_time(text.substr(11));
  if (!day || !minute) return std::nullopt;
  // Seconds must be two digits from 00 to 59, checked digit by digit; they are then dropped.
  if (text.size() == 19 && (text[16] != ':' || !std::isdigit(static_cast<unsigned char>(text[17])) ||
                            !std::isdigit(static_cast<unsigned char>(text[18])) || text[17] > '5'))
    return std::nullopt;
  return static_cast<std::int64_t>(*day) * 1440 + *minute;
}

int day_of(std::int64_t local_minutes) {
  // Rounds toward minus infinity, so minute -1 gives (-1 - 1439) / 1440 = -1, the previous day.
  return static_cast<int>(local_minutes >= 0 ? local_minutes / 1440 : (local_minutes - 1439) / 1440);
}

std::string format_local_start(std::int64_t local_minutes) {
  const int day = day_of(local_minutes);
  return common::format_local(day, static_cast<int>(local_minutes - std::int64_t{day} * 1440));
}

bool fits(const TableSeats& table, std::int64_t party_size) {
  return party_size >= table.min_capacity && party_size <= table.max_capacity;
}

bool is_free(std::string_view table_id, std::int64_t start, std::int64_t end,
             const std::vector<Booking>& held) {
  return std::none_of(held.begin(), held.end(), [&](const Booking& b) {
    // Intervals are half-open: a booking ending at 20:00 does not block one starting at 20:00.
    return b.table_id == table_id && b.start < end && start < b.end;
  });
}

std::optional<std::string> smallest_free_table(const std::vector<TableSeats>& tables,
                                               std::int64_t party_size, std::int64_t start,
                                               std::int64_t end,
                                               const std::vector<Booking>& held) {
  const TableSeats* best = nullptr;
  for (const auto& t : tables) {
    if (!fits(t, party_size) || !is_free(t.id, start, end, held)) continue;
    // For a party of 2, a 1–2 table beats a 2–4 one, and between 1–4 and 2–4 the 2–4 wins; only a
    // strict improvement replaces best, so the earlier table wins a full tie.
    if (!best || t.max_capacity < best->max_capacity ||
        (t.max_capacity == best->max_capacity && t.min_capacity > best->min_capacity))
      best = &t;
  }
  if (!best) return std::nullopt;
  return best->id;
}

Opening opening_of(int opens, int closes) {
  // 17:00–01:00 gives opens 1020 and closes 60 + 1440 = 1500; equal times give a full 24 hours.
  return {opens, closes <= opens ? closes + 1440 : closes};
}

std::vector<int> slot_times(const std::vector<Opening>& openings, int duration) {
  std::set<int> times;
  for (const auto& o : openings) {
    // Arrivals on the half hour, whatever minute the doors open.
    int t = (o.opens + kSlotStep - 1) / kSlotStep * kSlotStep;
    // Arrivals stay on the day itself though a stay may run past midnight: for 1020–1500 and 90
    // minutes the last slot is 1410. The set merges slots of overlapping openings and keeps them
    // sorted.
    for (; t + duration <= o.closes && t < 1440; t += kSlotStep) times.insert(t);
  }
  return {times.begin(), times.end()};
}

}  // namespace quillet::guests
