#pragma once
#include <string>

#include "demo/demo_venue.hpp"
#include "identity/pin.hpp"
#include "store/database.hpp"

namespace quillet::demo {

inline constexpr const char* kDemoCode = "DEMO";

// Replaces an earlier demo venue in db with a fresh one holding the demo
// people; the subsystems' demo data is added by their seeders afterwards.
DemoVenue create_demo_venue(store::Database& db, const identity::PinHasher& pins,
                            const std::string& today);

// Deletes a venue and every row that carries its venue_id, in whatever order
// the foreign keys allow.
void delete_venue(store::Database& db, const std::string& venue_id);

}  // namespace quillet::demo
