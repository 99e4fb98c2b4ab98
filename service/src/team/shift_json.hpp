#pragma once
// The shift record as every shift answer gives it.
#include <nlohmann/json.hpp>

#include "team/shift_store.hpp"

namespace quillet::team {

nlohmann::json shift_json(const Shift& shift);

}  // namespace quillet::team
