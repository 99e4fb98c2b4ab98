// The demo data of every subsystem, seeded in one place after the venue and
// its people exist. A subsystem adds its seeder with one include and one
// call below; seeders run in this order, each on its own.
#include "app/demo_seeders.hpp"

#include "demo/demo_command.hpp"
#include "finance/demo_seed.hpp"
#include "guests/demo_seed.hpp"
#include "insight/demo_seed.hpp"
#include "notifications/demo_seed.hpp"
#include "stock/demo_seed.hpp"
#include "team/demo_seed.hpp"
#include "team/staff_demo_seed.hpp"

namespace quillet::app {

demo::DemoVenue create_seeded_demo_venue(store::Database& db, const identity::PinHasher& pins,
                                         const std::string& today) {
  auto venue = demo::create_demo_venue(db, pins, today);
  team::seed_demo(db, venue);
  team::seed_staff_demo(db, venue);
  notifications::seed_demo(db, venue);
  guests::seed_demo(db, venue);
  insight::seed_demo(db, venue);  // after guests: follows its opening times
  finance::seed_demo(db, venue);  // after insight: closes its revenue days
  stock::seed_demo(db, venue);
  return venue;
}

}  // namespace quillet::app
