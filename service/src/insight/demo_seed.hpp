#pragma once
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::insight {

// Two years of daily revenue up to yesterday, the venue's state for its
// holidays, six months of staff pulse answers and a draft staffing plan for
// next week. Runs after the guests seeder: the revenue follows the demo's
// opening times.
void seed_demo(store::Database& db, const demo::DemoVenue& venue);

}  // namespace quillet::insight
