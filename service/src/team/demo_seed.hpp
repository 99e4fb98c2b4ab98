#pragma once
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::team {

// Shifts, absences, coverage requests and clock entries for the demo venue.
void seed_demo(store::Database& database, const demo::DemoVenue& venue);

}  // namespace quillet::team
