/*
 * Reads the venue's stored zone name, uses Europe/Berlin when no venue row comes back, and turns
 * an unsupported name into an error that names the venue.
 */
#include "common/venue_zone.hpp"

#include <stdexcept>
#include <string>

namespace quillet::common {

VenueZone venue_zone(store::VenueDb& db) {
  auto row = db.query_one("SELECT timezone FROM venues WHERE id = :venue_id");
  const std::string name = row ? row->str("timezone") : "Europe/Berlin";
  try {
    return VenueZone::named(name);
  } catch (const std::invalid_argument&) {
    throw std::runtime_error("venue " + db.venue_id() + " has the unknown time zone \"" + name +
                             "\"; set venues.timezone to a supported zone");
  }
}

}  // namespace quillet::common
