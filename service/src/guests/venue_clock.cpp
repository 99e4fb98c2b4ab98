/*
 * Reads the current instant in the venue's time zone, as local minutes and as a day number.
 */
#include "guests/venue_clock.hpp"

#include "common/civil_time.hpp"
#include "common/venue_zone.hpp"

namespace quillet::guests {

std::int64_t venue_now_minutes(store::VenueDb& db) {
  // An unparsable instant falls back to 0, the epoch.
  const auto now = common::parse_instant(store::now_instant()).value_or(0);
  const auto local = common::venue_zone(db).to_local(now);
  // For example, day 2 at 01:30 gives 2 × 1440 + 90 = 2970.
  return std::int64_t{local.day} * 1440 + local.minute;
}

int venue_today(store::VenueDb& db) {
  return static_cast<int>(venue_now_minutes(db) / 1440);
}

}  // namespace quillet::guests
