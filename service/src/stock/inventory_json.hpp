#pragma once
// The inventory item as the answers carry it: quantities as numbers, prices
// in euros, the status the service derives; the purchase price only in
// answers to management.
#include <nlohmann/json.hpp>

#include "stock/inventory_store.hpp"

namespace quillet::stock {

nlohmann::json item_json(const Item& item, bool with_costs);

}  // namespace quillet::stock
