#pragma once
// Forgotten clock-outs: an entry still open after its planned shift has ended
// gets a correction request that closes it at the planned end, for a manager
// to accept or reject. The entry itself stays as clocked until then.
#include <cstdint>

#include "store/database.hpp"

namespace quillet::team {

// Raises the requests for one venue; returns how many were raised.
int close_forgotten_clock_outs(store::VenueDb& db, std::int64_t now_seconds);

// The same, when this process has not swept the venue for five minutes. The
// time-clock reads call it, so the first read after a start sweeps and
// later ones at most every five minutes; the correction list sweeps always.
void close_forgotten_clock_outs_when_due(store::VenueDb& db);

}  // namespace quillet::team
