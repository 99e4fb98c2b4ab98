#pragma once
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::team {

// The demo venue's staff records beyond the plan: personal and bank details,
// a salaried manager, the absence kinds the plan has not used (beyond its
// horizon), a month of availabilities, invitations, and notices in every
// state with their comments, and personal documents.
void seed_staff_demo(store::Database& database, const demo::DemoVenue& venue);

}  // namespace quillet::team
