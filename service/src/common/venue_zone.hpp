#pragma once
// The time zone stored with a venue, for every subsystem that turns instants
// into the venue's days and hours.
#include "common/civil_time.hpp"
#include "store/database.hpp"

namespace quillet::common {

// Throws std::runtime_error naming the venue and the zone when the stored zone
// is unknown: the request then fails with a logged 500 instead of filing times
// under the wrong hour. Nothing the service offers stores such a zone; only a
// hand-edited database can hold one.
VenueZone venue_zone(store::VenueDb& db);

}  // namespace quillet::common
