#pragma once
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::demo {
// Fills the freshly created demo venue with each subsystem's data.
void run_seeders(store::Database& db, const DemoVenue& venue);
}  // namespace quillet::demo
