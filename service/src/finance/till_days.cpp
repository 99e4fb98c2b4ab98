/*
 * Serves the till's business days: reading the current day or one by date, opening today's day
 * with a starting float, booking cash movements and extra costs, and closing a day with an
 * optional counted drawer. Bodies are checked in full before any database work. Bookings then go
 * through book_on_open_day, which reads the day through lock_till_day and refuses a closed day
 * inside the same transaction as the write. Opening and closing rely on open_till_day and
 * close_till_day to report an existing or already closed day, which becomes a 409 reply.
 */
#include "finance/till_days.hpp"

#include <array>
#include <functional>
#include <string_view>

#include "finance/business_day.hpp"
#include "finance/till_store.hpp"
#include "finance/till_summary.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/json_value.hpp"

namespace quillet::finance {

namespace {

constexpr std::int64_t kMaxTillCents = 10'000'000;
// The error message in category_of lists these four values by name and must follow any change
// here.
constexpr std::array<std::string_view, 4> kCostCategories{"wareneinkauf_extern", "gebuehren_abgaben",
                                                          "personal_extern", "sonstiges"};

// Linear scan; with kCostCategories it compares each string_view with the std::string v.
bool one_of(const auto& values, const std::string& v) {
  for (const auto& allowed : values)
    if (allowed == v) return true;
  return false;
}

nlohmann::json day_json(const TillDay& d) {
  return {{"id", d.id}, {"business_date", d.business_date}, {"status", d.status}};
}

TillDay day_or_404(store::VenueDb& db, const std::string& id) {
  const auto day = till_day(db, id);
  if (!day) http::fail(404, "Diesen Geschäftstag gibt es nicht.");
  return *day;
}

std::string category_of(const nlohmann::json& body, std::string_view field) {
  const auto category = http::required_text(body, field, 40);
  if (!one_of(kCostCategories, category))
    http::invalid(field, "Kategorie „wareneinkauf_extern“, „gebuehren_abgaben“, „personal_extern“ oder „sonstiges“ erwartet.");
  return category;
}

// Runs `book` while the booked day is held; a closed day takes no bookings.
void book_on_open_day(http::Context& ctx, const std::string& day_id, const std::function<void()>& book) {
  // The day is read through lock_till_day, not till_day, and its status is checked inside the same
  // transaction as book, so the check and the write form one unit. A closed day gives 400; an
  // unknown id gives 404.
  ctx.db.transaction([&] {
    const auto day = lock_till_day(ctx.db, day_id);
    if (!day) http::fail(404, "Diesen Geschäftstag gibt es nicht.");
    if (day->status == "closed")
      http::invalid("business_day_id", "Der Geschäftstag " + day->business_date + " ist abgeschlossen.");
    book();
  });
}

}  // namespace

http::Response current_business_day(http::Context& ctx) {
  const auto today = business_today_text(ctx.db);
  if (const auto day = till_day_on(ctx.db, today)) return http::Response::json(day_json(*day));
  // Not opened yet: the date alone, so that the till shows the right day.
  return http::Response::json({{"id", nullptr}, {"business_date", today}, {"status", nullptr}});
}

http::Response business_day_on_date(http::Context& ctx) {
  const auto date = http::require_query_day(ctx.req, "business_date");
  const auto day = till_day_on(ctx.db, date);
  if (!day) http::fail(404, "Kein Geschäftstag am " + date + ".");
  return http::Response::json(day_json(*day));
}

http::Response business_day_summary(http::Context& ctx) {
  return http::Response::json(till_summary_json(ctx.db, day_or_404(ctx.db, ctx.req.param("id"))));
}

http::Response open_business_day(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const auto starting_float = http::required_int_in_range(body, "starting_float_cents", 0, kMaxTillCents);
  const auto date = business_today_text(ctx.db);
  const auto id = open_till_day(ctx.db, date, starting_float, ctx.caller.staff_id, store::now_instant());
  // An empty id means a day for today already exists; the second read only picks the message,
  // closed or still open.
  if (!id) {
    const auto existing = till_day_on(ctx.db, date);
    http::fail(409, existing && existing->status == "closed"
                        ? "Der Geschäftstag " + date + " ist bereits abgeschlossen."
                        : "Der Geschäftstag " + date + " ist bereits geöffnet.");
  }
  // The new day is read back by id so that the reply shows the stored row.
  return http::Response::json(day_json(day_or_404(ctx.db, *id)), 201);
}

http::Response book_cash_entry(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const auto day_id = http::required_text(body, "business_day_id", 64);
  TillMovement m;
  m.source_type = http::required_text(body, "source_type", 20);
  if (m.source_type != "bar_cash" && m.source_type != "payout")
    http::invalid("source_type", "Typ „bar_cash“ oder „payout“ erwartet.");
  m.amount_cents = http::required_int_in_range(body, "amount_cents", 1, kMaxTillCents);
  m.note = http::optional_text(body, "note", 500);
  m.counts_as_cost = http::optional_bool(body, "counts_as_cost").value_or(false);
  // Cases: a payout with counts_as_cost true needs a valid cost_category; bar_cash with
  // counts_as_cost true is a 400; a movement that is not a cost but sends a non-null cost_category
  // is also a 400.
  if (m.counts_as_cost && m.source_type != "payout")
    http::invalid("counts_as_cost", "Nur eine Entnahme kann als Tageskosten zählen.");
  if (m.counts_as_cost)
    m.cost_category = category_of(body, "cost_category");
  else if (body.contains("cost_category") && !body["cost_category"].is_null())
    http::invalid("cost_category", "Eine Kategorie gibt es nur für Entnahmen, die als Tageskosten zählen.");
  std::string id;
  book_on_open_day(ctx, day_id, [&] {
    id = add_till_movement(ctx.db, day_id, m, ctx.caller.staff_id, store::now_instant());
  });
  return http::Response::json({{"id", id}}, 201);
}

http::Response book_extra_cost(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const auto day_id = http::required_text(body, "business_day_id", 64);
  TillExtraCost c;
  c.label = http::required_name(body, "label", 120);
  c.amount_cents = http::required_int_in_range(body, "amount_cents", 1, kMaxTillCents);
  c.category = category_of(body, "category");
  c.paid_from = http::required_text(body, "paid_from", 20);
  if (c.paid_from != "privat" && c.paid_from != "bank" && c.paid_from != "kasse")
    http::invalid("paid_from", "Bezahlt „privat“, „bank“ oder „kasse“ erwartet.");
  c.note = http::optional_text(body, "note", 500);
  std::string id;
  book_on_open_day(ctx, day_id, [&] {
    id = add_till_extra_cost(ctx.db, day_id, c, ctx.caller.staff_id, store::now_instant());
  });
  return http::Response::json({{"id", id}}, 201);
}

http::Response close_business_day(http::Context& ctx) {
  const auto body = http::optional_json_body(ctx.req);
  std::optional<std::int64_t> counted;
  // An absent or null counted_drawer_cents leaves the close without a count; any other value must
  // be an integer from 0 to kMaxTillCents.
  if (body.contains("counted_drawer_cents") && !body["counted_drawer_cents"].is_null())
    counted = http::required_int_in_range(body, "counted_drawer_cents", 0, kMaxTillCents);
  const auto day = day_or_404(ctx.db, ctx.req.param("id"));
  // The day is read first only for its id, the 404 and its date. Whether it is already closed is
  // decided by close_till_day, and its false return becomes a 409.
  if (!close_till_day(ctx.db, day.id, counted, ctx.caller.staff_id, store::now_instant()))
    http::fail(409, "Der Geschäftstag " + day.business_date + " ist bereits abgeschlossen.");
  // Read again after closing so that the summary shows the closed day and its count.
  return http::Response::json(till_summary_json(ctx.db, day_or_404(ctx.db, day.id)));
}

}  // namespace quillet::finance
