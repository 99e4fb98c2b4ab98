#pragma once
// The demo's daily till: its last week, so that the till looks lived in.
#include "common/civil_time.hpp"
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::finance {

// The six last business days with takings before `today`, closed and counted
// with small differences, and the running business day open with its first
// bookings.
void seed_till_week(store::VenueDb& v, const demo::DemoVenue& venue, const common::VenueZone& zone, int today);

}  // namespace quillet::finance
