/*
 * HTTP handlers for the stock's articles: each checks stock access, reads and checks the JSON
 * body, and leaves the writing to inventory_store. Quantities arrive and leave as units but are
 * kept as thousandths, and prices arrive and leave as euros but are kept as cents. After a change,
 * the article is read back from the database and answered through item_json, with purchase prices
 * only for callers who may see costs. Quantity changes go through create_item, set_quantities or
 * delete_item, each booked as a movement under the caller's name.
 */
#include "stock/inventory.hpp"

#include <algorithm>
#include <array>

#include "common/venue_zone.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "stock/access.hpp"
#include "stock/amounts.hpp"
#include "stock/inventory_json.hpp"
#include "stock/inventory_store.hpp"
#include "stock/stock_rules.hpp"

namespace quillet::stock {
namespace {

// The only accepted units, matched exactly, case included.
constexpr std::array<std::string_view, 5> kUnits{"Flasche", "Kasten", "kg", "Liter", "Stück"};

// The caller as the author of a movement: staff id and display name.
Actor actor_of(const http::Context& ctx) {
  return {ctx.caller.staff_id, ctx.caller.display_name};
}

std::optional<std::string> optional_unit(const nlohmann::json& body) {
  // At most 20 characters; when the field is absent nothing is checked here, and the caller
  // decides.
  auto unit = http::optional_name(body, "unit", 20);
  if (unit && std::find(kUnits.begin(), kUnits.end(), *unit) == kUnits.end())
    http::invalid("unit", "Einheit muss „Flasche“, „Kasten“, „kg“, „Liter“ oder „Stück“ sein.");
  return unit;
}

// Purchase prices are management's: a change from anyone else is refused
// rather than dropped, so that nobody believes it was saved.
void check_cost_change(const http::Context& ctx, const nlohmann::json& body) {
  // Triggered by the key alone, whatever its value.
  if (body.contains("cost_price") && !sees_costs(ctx))
    http::fail(403, "Einkaufspreise ändert nur die Geschäftsleitung.");
}

// Deleted articles count as missing, since find_item skips them.
Item existing_item(http::Context& ctx) {
  auto item = find_item(ctx.db, ctx.req.param("id"));
  if (!item) http::fail(404, "Artikel nicht gefunden.");
  return *item;
}

}  // namespace

http::Response list_inventory(http::Context& ctx) {
  require_stock_access(ctx);
  // Decided once, so every line shows or hides costs alike.
  const bool costs = sees_costs(ctx);
  auto list = nlohmann::json::array();
  for (const auto& item : list_items(ctx.db)) list.push_back(item_json(item, costs));
  const auto total = list.size();
  return http::Response::json({{"inventory", std::move(list)}, {"total", total}});
}

http::Response create_inventory_item(http::Context& ctx) {
  require_stock_access(ctx);
  const auto body = http::json_body(ctx.req);
  Item item;
  item.name = http::required_name(body, "name", 120);
  item.category = http::required_name(body, "category", 60);
  // Required here even though it is read through the optional reader: an absent value and an empty
  // one both end in the 422.
  item.unit = optional_unit(body).value_or("");
  if (item.unit.empty()) http::invalid("unit", "Feld „unit“ darf nicht leer sein.");
  // Quantities and minimum default to 0; the starting quantities become the item_created movement.
  item.bar_milli = optional_milli(body, "bar_quantity").value_or(0);
  item.storage_milli = optional_milli(body, "storage_quantity").value_or(0);
  item.min_milli = optional_milli(body, "min_stock_level").value_or(0);
  item.selling_cents = optional_cents(body, "selling_price").value_or(0);
  // The form sends 0 for an empty price field: no purchase price known.
  const auto cost = optional_cents(body, "cost_price");
  // Only a positive purchase price is checked against the caller's rights and kept; 0 or no value
  // leaves the article without one, even for staff who may not set costs.
  if (cost && *cost > 0) {
    check_cost_change(ctx, body);
    item.cost_cents = cost;
  }
  item.id = create_item(ctx.db, item, actor_of(ctx), store::now_instant());
  // Read back so the answer shows the article as stored.
  return http::Response::json(item_json(*find_item(ctx.db, item.id), sees_costs(ctx)), 201);
}

http::Response edit_inventory_item(http::Context& ctx) {
  require_stock_access(ctx);
  const auto body = http::json_body(ctx.req);
  // Checked before the article is looked up, so a non-manager sending cost_price gets a 403 even
  // for an unknown id.
  check_cost_change(ctx, body);
  Item item = existing_item(ctx);
  // Each field absent from the body keeps its stored value; quantities change only through the
  // adjust route.
  if (auto name = http::optional_name(body, "name", 120)) item.name = *name;
  if (auto category = http::optional_name(body, "category", 60)) item.category = *category;
  if (auto unit = optional_unit(body)) item.unit = *unit;
  if (auto min = optional_milli(body, "min_stock_level")) item.min_milli = *min;
  if (auto selling = optional_cents(body, "selling_price")) item.selling_cents = *selling;
  // A cost_price key that reads as 0 or as no amount clears the purchase price; without the key,
  // the price stays.
  if (body.contains("cost_price")) {
    const auto cost = optional_cents(body, "cost_price");
    item.cost_cents = cost && *cost > 0 ? cost : std::nullopt;
  }
  update_item(ctx.db, item, store::now_instant());
  return http::Response::json(item_json(*find_item(ctx.db, item.id), sees_costs(ctx)));
}

http::Response adjust_inventory_item(http::Context& ctx) {
  require_stock_access(ctx);
  const auto body = http::json_body(ctx.req);
  // New absolute quantities; one may be absent, and that place then keeps its quantity.
  const auto bar = optional_milli(body, "new_bar_quantity");
  const auto storage = optional_milli(body, "new_storage_quantity");
  if (!bar && !storage) http::invalid("new_bar_quantity", "Neue Menge fehlt.");
  const auto reason = http::required_text(body, "reason", 60);
  // The reason text picks the movement type, and the text is stored as given.
  const auto type = adjustment_type(reason);
  if (!type)
    http::invalid(
        "reason",
        "Grund muss „Lieferung eingetragen“, „Inventur“, „Verbrauch korrigiert“, „Schwund“, "
        "„Sonstiges“ oder „Schnellanpassung“ sein.");
  Movement m;
  m.type = *type;
  m.reason = reason;
  m.notes = http::optional_text(body, "notes", 500);
  m.occurred_at = store::now_instant();
  // An empty result means the article is missing or deleted.
  if (!set_quantities(ctx.db, ctx.req.param("id"), bar, storage, m, actor_of(ctx)))
    http::fail(404, "Artikel nicht gefunden.");
  return http::Response::json(item_json(*find_item(ctx.db, ctx.req.param("id")), sees_costs(ctx)));
}

http::Response delete_inventory_item(http::Context& ctx) {
  require_stock_access(ctx);
  if (!delete_item(ctx.db, ctx.req.param("id"), actor_of(ctx), store::now_instant()))
    http::fail(404, "Artikel nicht gefunden.");
  return http::Response::json({{"id", ctx.req.param("id")}, {"deleted", true}});
}

// What to order: every article below its minimum or empty, with the amount
// that brings it to twice its minimum (at least the minimum). Nothing is
// stored; the list is worked out at the moment it is asked for.
http::Response order_checklist(http::Context& ctx) {
  require_stock_access(ctx);
  const auto zone = common::venue_zone(ctx.db);
  // Today is the venue's local day of the current instant, not the server's.
  const int today = zone.to_local(*common::parse_instant(store::now_instant())).day;
  auto lines = nlohmann::json::array();
  for (const auto& item : list_items(ctx.db)) {
    // Bar and storage together decide both the status and the amount to order.
    const auto stock = item.bar_milli + item.storage_milli;
    const std::string status = stock_status(stock, item.min_milli);
    if (status == "ok") continue;
    lines.push_back(
        {{"id", item.id},
         {"name", item.name},
         {"unit", item.unit},
         {"current_quantity", units(stock)},
         {"min_stock_level", units(item.min_milli)},
         {"stock_status", status},
         {"recommended_quantity", units(recommended_order_milli(stock, item.min_milli))}});
  }
  return http::Response::json(
      {{"generated_on", common::format_day(today)}, {"items", std::move(lines)}});
}

}  // namespace quillet::stock
