#pragma once
// The day summary of the daily till: what the service knows of a business
// day, read together into the figures of till_figures.hpp.
#include <nlohmann/json.hpp>

#include "finance/till_store.hpp"

namespace quillet::finance {

nlohmann::json till_summary_json(store::VenueDb& db, const TillDay& day);

}  // namespace quillet::finance
