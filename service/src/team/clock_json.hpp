#pragma once
// Clock entries and correction requests as the time-clock answers give them.
#include <nlohmann/json.hpp>

#include "team/clock_store.hpp"

namespace quillet::team {

// Worked minutes of an entry after its break; nothing while clocked in.
std::optional<std::int64_t> net_worked_minutes(const ClockEntry& e);

nlohmann::json entry_json(const ClockEntry& e);
nlohmann::json correction_json(const Correction& c);

}  // namespace quillet::team
