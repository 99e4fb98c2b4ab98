#pragma once
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::finance {

// The cash book of the last 60 business days with takings, closed from the
// insight seeder's daily revenue (so both tell the same story), weekly
// takings carried to the bank, purchases with receipt photos, one void and
// one correction. The last two days stay open with settlements: one decided
// and with its closing report, ready to finalise, one still waiting. Runs
// after insight.
void seed_demo(store::Database& db, const demo::DemoVenue& venue);

}  // namespace quillet::finance
