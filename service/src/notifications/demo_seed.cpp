/*
 * Seeds a demo venue with one system notice for each active member, in one transaction.
 */
#include "notifications/demo_seed.hpp"

#include "common/civil_time.hpp"
#include "notifications/notify.hpp"

namespace quillet::notifications {

void seed_demo(store::Database& database, const demo::DemoVenue& venue) {
  // Current instant as a number, so the notice can be backdated by 26 hours.
  const std::int64_t now = *common::parse_instant(store::now_instant());
  Notice update;
  update.type = Type::system;
  update.title = "Quillet wurde aktualisiert";
  update.message = "Neu: Hinweise zu veröffentlichten Schichten und offenen Anfragen";
  update.created_at = common::format_instant(now - 26 * 3600);
  // Each active member gets a copy; a failure rolls back all of them.
  database.with_venue(venue.venue_id, [&](store::VenueDb& db) {
    db.transaction([&] {
      for (const auto* m : venue.active()) notify(db, m->id, update);
    });
  });
}

}  // namespace quillet::notifications
