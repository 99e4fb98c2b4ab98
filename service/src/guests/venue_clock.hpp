#pragma once
// The venue's wall clock now: bookings, the week strip and past slots are
// read in it.
#include <cstdint>

#include "store/database.hpp"

namespace quillet::guests {

std::int64_t venue_now_minutes(store::VenueDb& db);  // local minutes since 1970-01-01
int venue_today(store::VenueDb& db);

}  // namespace quillet::guests
