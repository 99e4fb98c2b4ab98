#pragma once
// Who can work a shift: an active member who is not absent that day and not
// on another shift that overlaps it — including the previous day's night
// shift that runs past midnight and the next day's early shift that a night
// shift runs into.
#include <optional>
#include <string>
#include <vector>

#include "http/route_table.hpp"
#include "store/database.hpp"
#include "team/members.hpp"
#include "team/shift_store.hpp"

namespace quillet::team {

struct Availability {
  Member member;
  std::optional<std::string> reason;  // why not, in the user's words; empty when available
};

// Every active member with the reason they cannot take the shift, if any, in
// the words `viewer` may read (see health_data.hpp).
std::vector<Availability> availability_for(store::VenueDb& db, const Shift& shift,
                                           const http::Caller& viewer);

// The reason `member` cannot take `shift`, or nothing. For the management
// routes that assign people: the reason names an absence's kind.
std::optional<std::string> conflict_for(store::VenueDb& db, const Shift& shift,
                                        const Member& member);

}  // namespace quillet::team
