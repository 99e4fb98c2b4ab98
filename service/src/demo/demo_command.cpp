/*
 * Rebuilds the demo venue. create_demo_venue finds any earlier demo venue by its code and removes
 * it with delete_venue. It then creates the venue again with six work areas and the demo people
 * and returns their ids, PINs and details. delete_venue reads from the schema every table that has
 * a venue_id column and deletes from them in repeated passes inside one transaction, then deletes
 * the venue row.
 */
#include "demo/demo_command.hpp"

#include <stdexcept>

#include "demo/demo_people.hpp"
#include "identity/members.hpp"
#include "identity/work_areas.hpp"

namespace quillet::demo {

void delete_venue(store::Database& db, const std::string& venue_id) {
  db.with_global([&](store::GlobalDb& g) {
    const char* tables_sql =
        g.backend() == store::Backend::sqlite
            ? "SELECT m.name AS table_name FROM sqlite_master m JOIN pragma_table_info(m.name) p "
              "WHERE m.type = 'table' AND p.name = 'venue_id'"
            : "SELECT table_name FROM information_schema.columns WHERE column_name = 'venue_id' "
              "AND table_schema = current_schema()";
    std::vector<std::string> remaining;
    for (const auto& r : g.query(tables_sql)) remaining.push_back(r.str("table_name"));
    g.transaction([&] {
      // Children first: a table whose rows are still referenced fails and is
      // retried after the others (names come from the schema, not from input).
      for (std::size_t pass = 0; !remaining.empty(); ++pass) {
        // Each pass retries only the tables that failed in the one before. Once the pass count
        // exceeds the tables still left plus one, the rows are taken to be stuck and the error is
        // thrown out of the transaction.
        if (pass > remaining.size() + 1) throw std::runtime_error("cannot delete venue rows: " + remaining.front());
        std::vector<std::string> blocked;
        for (const auto& t : remaining) {
          // The savepoint confines a failed delete, so the surrounding transaction stays usable
          // and the table is retried in the next pass.
          g.exec("SAVEPOINT demo_delete");
          try {
            g.exec("DELETE FROM " + t + " WHERE venue_id = :v", {{"v", venue_id}});
            g.exec("RELEASE SAVEPOINT demo_delete");
          } catch (const std::exception&) {
            g.exec("ROLLBACK TO SAVEPOINT demo_delete");
            g.exec("RELEASE SAVEPOINT demo_delete");
            blocked.push_back(t);
          }
        }
        remaining = std::move(blocked);
      }
      g.exec("DELETE FROM venues WHERE id = :v", {{"v", venue_id}});
    });
  });
}

DemoVenue create_demo_venue(store::Database& db, const identity::PinHasher& pins,
                            const std::string& today) {
  DemoVenue venue{"", kDemoCode, "Bar Quillet Demo", today, {}};
  db.with_global([&](store::GlobalDb& g) {
    if (auto old = g.query_one("SELECT id FROM venues WHERE code = :code", {{"code", venue.code}}))
      venue.venue_id = old->str("id");
  });
  if (!venue.venue_id.empty()) delete_venue(db, venue.venue_id);
  db.with_global([&](store::GlobalDb& g) { venue.venue_id = identity::create_venue(g, venue.code, venue.name); });
  db.with_venue(venue.venue_id, [&](store::VenueDb& v) {
    identity::replace_work_areas(v, {{"bar", "Theke", "🍸"},
                                     {"floor", "Service", "🍽️"},
                                     {"kitchen", "Küche", "👨‍🍳"},
                                     {"till", "Kasse", "💶"},
                                     {"cloakroom", "Garderobe", "🧥"},
                                     {"office", "Backoffice", "🗂️"}});
    v.transaction([&] {
      // All members are added in one transaction, so a failure while adding them leaves none of
      // them behind. The plain PINs are copied into the returned members alongside their new ids.
      for (const auto& p : demo_people()) {
        auto id = identity::add_member(v, pins, p.member);
        venue.members.push_back(DemoMember{id, p.key, p.member.first_name, p.member.last_name, p.member.role,
                                           p.member.pin, p.member.arbeitsbereich.value_or(""), p.member.is_active});
      }
    });
  });
  return venue;
}

}  // namespace quillet::demo
