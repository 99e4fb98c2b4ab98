#pragma once
// The demo venue's stock: 150 articles of a cocktail bar with a month of
// movements ending at the demo's today, some of them running low.
#include "demo/demo_venue.hpp"
#include "store/database.hpp"

namespace quillet::stock {

void seed_demo(store::Database& db, const demo::DemoVenue& venue);

}  // namespace quillet::stock
