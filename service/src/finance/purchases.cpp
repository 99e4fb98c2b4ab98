/*
 * Serves the purchase list of a month and records new purchases. add_purchase checks the whole
 * body before any database work, then fills a NewPurchase inside one transaction and hands it to
 * record_purchase. The stored row is then read back through the same column list and shaped by
 * purchase_json, so both routes answer with the same fields.
 */
#include "finance/purchases.hpp"

#include "finance/business_day.hpp"
#include "finance/purchase_store.hpp"
#include "finance/images.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/json_value.hpp"

namespace quillet::finance {

namespace {

// Upper bound for amount_cents; add_purchase sets the lower bound of 1.
constexpr std::int64_t kMaxPurchaseCents = 10'000'000;

// The receipt is stored as an image id but sent out as a URL built by image_url; a row without a
// receipt or without a cash-book entry gets null in that field.
nlohmann::json purchase_json(const store::Row& r) {
  const auto image = r.opt_str("receipt_image_id");
  return {{"id", r.str("id")},
          {"created_at", r.str("created_at")},
          {"business_date", r.str("business_date")},
          {"staff_id", r.str("staff_id")},
          {"staff_name", r.str("staff_name")},
          {"description", r.str("description")},
          {"amount_cents", r.integer("amount_cents")},
          {"payment_method", r.str("payment_method")},
          {"category", r.str("category")},
          {"receipt_image_url", image ? nlohmann::json(image_url(*image)) : nlohmann::json(nullptr)},
          {"cashbook_entry_id", http::or_null(r.opt_str("cashbook_entry_id"))}};
}

// Ends in a space so that a WHERE clause can be appended directly.
constexpr const char* kPurchaseColumns =
    "SELECT id, created_at, business_date, staff_id, staff_name, description, amount_cents, "
    "payment_method, category, receipt_image_id, cashbook_entry_id FROM finance_purchases ";

}  // namespace

http::Response list_purchases(http::Context& ctx) {
  const auto month = ctx.req.query_value("month");
  if (!month) http::invalid("month", "Monat fehlt (JJJJ-MM).");
  // The month text is turned into its first and last day; both bounds are inclusive in the query
  // below.
  const auto days = month_days(*month);
  auto list = nlohmann::json::array();
  for (const auto& r : ctx.db.query(std::string(kPurchaseColumns) +
                                        "WHERE venue_id = :venue_id AND business_date >= :first AND "
                                        "business_date <= :last ORDER BY created_at DESC, id",
                                    {{"first", days.first}, {"last", days.last}}))
    list.push_back(purchase_json(r));
  return http::Response::json({{"purchases", std::move(list)}});
}

http::Response add_purchase(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  // Refunds are no purchases: a negative amount would add cash to the till
  // under the name of an expense.
  const auto amount = http::required_int_in_range(body, "amount_cents", 1, kMaxPurchaseCents);
  const auto method = http::required_text(body, "payment_method", 10);
  if (method != "cash" && method != "card") http::invalid("payment_method", "Zahlart „cash“ oder „card“ erwartet.");
  const auto description = http::required_text(body, "description", 200);
  const auto category = http::optional_name(body, "category", 60).value_or("supplies");
  const auto receipt = http::optional_text(body, "receipt_image_url", 200);

  std::string id;
  ctx.db.transaction([&] {
    NewPurchase p;
    // The receipt URL is resolved to an image id inside the transaction; its errors are reported
    // under the field name receipt_image_url.
    if (receipt) p.receipt_image_id = image_id_of(ctx.db, *receipt, "receipt_image_url");
    p.business_date = business_today_text(ctx.db);
    p.created_at = store::now_instant();
    p.description = description;
    p.amount_cents = amount;
    p.payment_method = method;
    p.category = category;
    id = record_purchase(ctx.db, p, {ctx.caller.staff_id, ctx.caller.display_name});
  });
  // Read back after the commit rather than built from p, so the reply carries what record_purchase
  // stored, such as the staff name and any cash-book entry id.
  const auto row = ctx.db.query_one(std::string(kPurchaseColumns) + "WHERE venue_id = :venue_id AND id = :id",
                                    {{"id", id}});
  return http::Response::json(purchase_json(*row), 201);
}

}  // namespace quillet::finance
