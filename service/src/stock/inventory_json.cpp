/*
 * Builds the JSON for one article. Thousandths become units and cents become euros, and the status
 * comes from bar and storage together; the cost fields are added only on request.
 */
#include "stock/inventory_json.hpp"

#include "stock/amounts.hpp"
#include "stock/stock_rules.hpp"

namespace quillet::stock {

nlohmann::json item_json(const Item& item, bool with_costs) {
  nlohmann::json j{
      {"id", item.id},
      {"name", item.name},
      {"category", item.category},
      {"unit", item.unit},
      {"bar_quantity", units(item.bar_milli)},
      {"storage_quantity", units(item.storage_milli)},
      {"min_stock_level", units(item.min_milli)},
      {"selling_price", euros(item.selling_cents)},
      {"stock_status", stock_status(item.bar_milli + item.storage_milli, item.min_milli)}};
  // Stock value is cost times total thousandths over 1000, rounded to the cent, so 1890 cents ×
  // 2500 gives (4725000 + 500) / 1000 = 4725 cents.
  if (with_costs) {
    j["cost_price"] =
        item.cost_cents ? nlohmann::json(euros(*item.cost_cents)) : nlohmann::json(nullptr);
    // The stock's worth at purchase price, in euros with cents.
    j["stock_value"] =
        item.cost_cents
            ? nlohmann::json(
                  euros((*item.cost_cents * (item.bar_milli + item.storage_milli) + 500) / 1000))
            : nlohmann::json(nullptr);
  }
  return j;
}

}  // namespace quillet::stock
