#pragma once
#include <string>

#include "demo/demo_venue.hpp"
#include "identity/pin.hpp"
#include "store/database.hpp"

namespace quillet::app {

// The demo venue as `quillet-service demo` leaves it: a fresh venue, its
// people, and each subsystem's data from its seeder.
demo::DemoVenue create_seeded_demo_venue(store::Database& db, const identity::PinHasher& pins,
                                         const std::string& today);

}  // namespace quillet::app
