#pragma once
// What the team's events tell whom through the bell: the people on a shift
// hear when it is published, published again after a change, or deleted
// after publishing; management hears of coverage and correction requests.
// Each is sent inside the event's own transaction.
#include <string>
#include <vector>

#include "store/database.hpp"
#include "team/clock_store.hpp"
#include "team/coverage_store.hpp"
#include "team/shift_store.hpp"

namespace quillet::team {

// "Sa, 19.12. 17:00–23:30 · Theke"
std::string shift_summary(const std::string& day, const std::string& start, const std::string& end,
                          const std::string& area);

// `shift` as it was before publishing (a draft, or published and changed
// since), `published_to` who was on it at its last publication. Whoever
// publishes hears nothing of it.
void announce_publication(store::VenueDb& db, const Shift& shift,
                          const std::vector<std::string>& published_to, const std::string& by);
// A published shift deleted: everyone who has or had it in their plan.
void announce_cancellation(store::VenueDb& db, const Shift& shift,
                           const std::vector<std::string>& published_to, const std::string& by);

void announce_coverage_request(store::VenueDb& db, const CoverageRequest& request);
void announce_correction_request(store::VenueDb& db, const Correction& correction);

}  // namespace quillet::team
