/*
 * Answers two read-only supplier requests for the current venue after require_stock_access. One
 * lists the venue's suppliers; the other lists one supplier's products once that supplier is found
 * in this venue. Nullable text columns become JSON null, allergens become an array, and the
 * purchase price is added only when sees_costs allows it.
 */
#include "stock/suppliers.hpp"

#include <algorithm>

#include "http/http_error.hpp"
#include "http/json_value.hpp"
#include "stock/access.hpp"
#include "stock/amounts.hpp"

namespace quillet::stock {
namespace {

// Splits a '|'-separated list and drops empty pieces: "a||b|" gives ["a","b"], and an empty string
// gives [].
nlohmann::json allergens_of(const std::string& joined) {
  auto list = nlohmann::json::array();
  std::size_t start = 0;
  while (start < joined.size()) {
    // find returns npos after the last separator; min clamps that to the end of the string.
    const auto end = std::min(joined.find('|', start), joined.size());
    if (end > start) list.push_back(joined.substr(start, end - start));
    // end + 1 steps past the separator. After the last piece it exceeds size and ends the loop.
    start = end + 1;
  }
  return list;
}

}  // namespace

http::Response list_suppliers(http::Context& ctx) {
  require_stock_access(ctx);
  auto list = nlohmann::json::array();
  for (const auto& r : ctx.db.query("SELECT id, name, city, country, contact_email, contact_phone, "
                                    "website, notes FROM stock_suppliers "
                                    "WHERE venue_id = :venue_id ORDER BY name, id"))
    list.push_back({{"id", r.str("id")},
                    {"name", r.str("name")},
                    {"city", http::or_null(r.opt_str("city"))},
                    {"country", http::or_null(r.opt_str("country"))},
                    {"contact_email", http::or_null(r.opt_str("contact_email"))},
                    {"contact_phone", http::or_null(r.opt_str("contact_phone"))},
                    {"website", http::or_null(r.opt_str("website"))},
                    {"notes", http::or_null(r.opt_str("notes"))}});
  // Taken before the list is moved into the answer. There is no paging, so total is the list's
  // length.
  const auto total = list.size();
  return http::Response::json({{"suppliers", std::move(list)}, {"total", total}});
}

http::Response supplier_products(http::Context& ctx) {
  require_stock_access(ctx);
  const auto& supplier = ctx.req.param("id");
  // Scoped by venue, so another venue's supplier id answers 404 instead of an empty catalogue.
  if (!ctx.db.query_one("SELECT id FROM stock_suppliers WHERE venue_id = :venue_id AND id = :id",
                        {{"id", supplier}}))
    http::fail(404, "Lieferant nicht gefunden.");
  const bool costs = sees_costs(ctx);
  auto list = nlohmann::json::array();
  for (const auto& r : ctx.db.query("SELECT id, name, supplier_id, category, article_number, "
                                    "unit_size, unit_type, price_cents, is_active, "
                                    "allergens FROM stock_supplier_products WHERE venue_id = "
                                    ":venue_id AND supplier_id = :supplier "
                                    "ORDER BY name, id",
                                    {{"supplier", supplier}})) {
    nlohmann::json p{{"id", r.str("id")},
                     {"name", r.str("name")},
                     {"supplier_id", r.str("supplier_id")},
                     {"category", http::or_null(r.opt_str("category"))},
                     {"article_number", http::or_null(r.opt_str("article_number"))},
                     {"unit_size", http::or_null(r.opt_str("unit_size"))},
                     {"unit_type", http::or_null(r.opt_str("unit_type"))},
                     {"is_active", r.boolean("is_active")},
                     {"allergens", allergens_of(r.str("allergens"))}};
    // Without cost access the key is left out entirely, not sent as null.
    if (costs) p["price_per_unit"] = euros(r.integer("price_cents"));
    list.push_back(std::move(p));
  }
  const auto total = list.size();
  return http::Response::json({{"products", std::move(list)}, {"total", total}});
}

}  // namespace quillet::stock
