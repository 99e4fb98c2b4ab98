#pragma once
// Areas and tables as the interface reads them: the online switch is
// `is_online`, an unplaced table has null coordinates.
#include <nlohmann/json.hpp>

#include "guests/seating_store.hpp"

namespace quillet::guests {

nlohmann::json area_json(const Area& area);
nlohmann::json table_json(const Table& table);

}  // namespace quillet::guests
