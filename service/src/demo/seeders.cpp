// The demo data of every subsystem, seeded in one place after the venue and
// its people exist. A subsystem adds its seeder with one
// include and one call below; seeders run in this order, each on its own.
#include "demo/seeders.hpp"

#include "team/demo_seed.hpp"

namespace quillet::demo {

void run_seeders(store::Database& db, const DemoVenue& venue) {
  team::seed_demo(db, venue);
}

}  // namespace quillet::demo
