#pragma once
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::guests {

// Areas and tables on the floor plan, opening times with two rest days, a
// locked day and a day's note, and three weeks of reservations on either
// side of today in every status and source, with regulars and a no-show.
void seed_demo(store::Database& database, const demo::DemoVenue& venue);

}  // namespace quillet::guests
