/*
 * Pure rules for clock entries: rounding of spans, review transitions, the working-time status of
 * a planned shift and the proposed clock-out for a forgotten one.
 */
#include "team/clock_rules.hpp"

#include <algorithm>

namespace quillet::team {

std::int64_t span_minutes(std::int64_t from_seconds, std::int64_t to_seconds) {
  if (to_seconds <= from_seconds) return 0;
  // Adding 30 seconds rounds half up: 89 s gives 1 minute, 90 s gives 2, 29 s gives 0.
  return (to_seconds - from_seconds + 30) / 60;
}

ReviewOutcome review(std::string_view current, Decision decision) {
  if (current == clock_status::open) {
    return {std::nullopt,
            "Noch eingestempelt: der Eintrag kann erst nach dem Ausstempeln geprüft werden."};
  }
  // A decided entry can be reviewed again, flipping between approved and disputed.
  if (current == clock_status::completed || current == clock_status::approved ||
      current == clock_status::disputed) {
    return {std::string(decision == Decision::approve ? clock_status::approved
                                                      : clock_status::disputed),
            {}};
  }
  return {std::nullopt, "Unbekannter Status des Eintrags: " + std::string(current)};
}

std::string working_time_status(const std::vector<EntryFacts>& entries) {
  if (entries.empty()) return "open";
  // The checks run by precedence: a pending correction outranks a dispute, which outranks all
  // approved.
  auto any = [&](auto pred) { return std::any_of(entries.begin(), entries.end(), pred); };
  if (any([](const EntryFacts& e) { return e.correction_pending; })) return "change_request";
  if (any([](const EntryFacts& e) { return e.status == clock_status::disputed; }))
    return "disputed";
  if (std::all_of(entries.begin(), entries.end(),
                  [](const EntryFacts& e) { return e.status == clock_status::approved; })) {
    return "confirmed";
  }
  return "pending";
}

std::optional<std::int64_t> forgotten_clock_out(std::int64_t clock_in, std::int64_t planned_end,
                                                std::int64_t now) {
  // With now equal to the planned end, the end is proposed; a clock-in at or after the planned end
  // proposes nothing.
  if (now < planned_end || planned_end <= clock_in) return std::nullopt;
  return planned_end;
}

}  // namespace quillet::team
