#pragma once
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::notifications {

// The notice every demo person got with the last update; the events of the
// other subsystems (published shifts, requests) bring the rest.
void seed_demo(store::Database& database, const demo::DemoVenue& venue);

}  // namespace quillet::notifications
