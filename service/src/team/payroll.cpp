/*
 * Computes a venue's monthly payroll. worked_in sums each member's hours from approved, closed
 * clock entries and from confirmed shifts up to today that have no clock entry. evaluate joins
 * those sums with every staff row, runs pay_for and builds one JSON row per member along with
 * running totals. payroll_evaluation and payroll_summary read the month from different query
 * parameters, but both go through evaluate. payroll_config checks that the caller may manage the
 * member, writes the salary and the rate confirmation, and answers with the reloaded record.
 */
#include "team/payroll.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "common/civil_time.hpp"
#include "common/venue_zone.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "team/clock_json.hpp"
#include "team/clock_rules.hpp"
#include "team/clock_store.hpp"
#include "team/durations.hpp"
#include "team/lohn_figures.hpp"
#include "team/payroll_rules.hpp"
#include "team/staff_fields.hpp"
#include "team/staff_json.hpp"
#include "team/staff_records.hpp"

namespace quillet::team {

namespace {

// One member's tallies for the month. Clock hours and planned hours stay apart so the answer can
// show each, while shifts counts both kinds together.
struct Worked {
  std::int64_t clock_hundredths = 0;
  std::int64_t planned_hundredths = 0;
  std::int64_t shifts = 0;
};

// Conversion to decimals happens only for JSON output; sums stay in integer cents and hundredths,
// e.g. 12345 cents is shown as 123.45.
double euros(std::int64_t cents) { return double(cents) / 100.0; }
double hours(std::int64_t hundredths) { return double(hundredths) / 100.0; }

// Keyed by staff_id: a member with neither an approved closed entry nor an unclocked confirmed
// shift in the range gets no entry, and evaluate then treats them as zero. The days are
// "yyyy-MM-dd" text and are compared as text in SQL.
std::map<std::string, Worked> worked_in(store::VenueDb& db, const std::string& first, const std::string& last) {
  std::map<std::string, Worked> out;
  for (const auto& e : entries_between(db, first, last, std::nullopt)) {
    // Released time only, as in the payroll workbook.
    if (e.status != clock_status::approved || !e.clock_out) continue;
    auto& w = out[e.staff_id];
    // An entry whose net minutes cannot be computed adds zero hours but still counts as a shift.
    w.clock_hundredths += shown_hundredths(net_worked_minutes(e).value_or(0));
    ++w.shifts;
  }
  // Published shifts that have passed and that nobody clocked count as planned.
  const auto today = common::format_day(common::venue_zone(db).to_local(*common::parse_instant(store::now_instant())).day);
  for (const auto& r : db.query(
           "SELECT s.start_time, s.end_time, s.break_minutes, a.staff_id FROM shifts s "
           "JOIN shift_assignments a ON a.shift_id = s.id AND a.venue_id = s.venue_id "
           "WHERE s.venue_id = :venue_id AND s.status = 'confirmed' AND s.shift_date >= :first "
           "AND s.shift_date <= :last AND NOT EXISTS (SELECT 1 FROM clock_entries c "
           "WHERE c.venue_id = s.venue_id AND c.shift_id = s.id AND c.staff_id = a.staff_id)",
           {{"first", first}, {"last", std::min(last, today)}})) {
    // The stored start and end times are dereferenced without a check, so both columns must always
    // parse.
    const int gross = shift_minutes(*common::parse_time(r.str("start_time")), *common::parse_time(r.str("end_time")));
    auto& w = out[r.str("staff_id")];
    // The shift's break minutes are taken off the gross minutes before conversion to shown
    // hundredths, the same unit used for clock entries.
    w.planned_hundredths += shown_hundredths(net_minutes(gross, int(r.integer("break_minutes"))));
    ++w.shifts;
  }
  return out;
}

// Holds the rows and the two month totals; the totals stay integers so payroll_evaluation can
// derive the average from exact sums.
struct Evaluation {
  nlohmann::json rows = nlohmann::json::array();
  std::int64_t total_cents = 0;
  std::int64_t total_hundredths = 0;
};

Evaluation evaluate(store::VenueDb& db, int year, int month) {
  char first[11];
  // The 11-byte buffer fits "yyyy-MM-dd" plus the terminator only for four-digit years, which both
  // callers enforce through the 1900–2999 range.
  std::snprintf(first, sizeof first, "%04d-%02d-01", year, month);
  const std::string first_day = first;
  const std::string last_day = common::format_day(common::month_last_day(*common::parse_day(first_day)));
  const auto worked = worked_in(db, first_day, last_day);
  Evaluation ev;
  // Every staff row of the venue is visited, ordered by display_name and then id, so rows come out
  // in a stable order even when names repeat.
  for (const auto& r : db.query(std::string("SELECT ") + kStaffColumns +
                                " FROM staff WHERE venue_id = :venue_id ORDER BY display_name, id")) {
    const auto it = worked.find(r.str("id"));
    const Worked w = it == worked.end() ? Worked{} : it->second;
    const auto salary = r.opt_integer("monthly_salary_cents");
    const bool salaried = salary && *salary > 0;
    // A member is listed if they have any shift at all, or if they are active and have a positive
    // salary. An active hourly member without shifts is skipped, and so is an inactive salaried
    // one.
    if (w.shifts == 0 && !(salaried && r.boolean("is_active"))) continue;
    // contract_type wins over employment_type; when both are missing the empty string yields a
    // null employment_type in the row and never triggers the minijob warning.
    const std::string contract = r.opt_str("contract_type").value_or(r.opt_str("employment_type").value_or(""));
    const std::int64_t hundredths = w.clock_hundredths + w.planned_hundredths;
    // The month's first day picks the dated limit and wage inside pay_for, so the whole month is
    // paid under one set of rules.
    const Pay pay = pay_for({hundredths, r.opt_integer("hourly_rate_cents"), salary, contract, first_day});
    const auto area = r.opt_str("arbeitsbereich");
    ev.rows.push_back({{"staff_id", r.str("id")},
                       {"name", r.str("display_name")},
                       {"bereich", area ? nlohmann::json(*area) : nlohmann::json(nullptr)},
                       {"role", r.str("role")},
                       {"employment_type", contract.empty() ? nlohmann::json(nullptr) : nlohmann::json(contract)},
                       {"hours", hours(hundredths)},
                       {"clock_hours", hours(w.clock_hundredths)},
                       {"planned_hours", hours(w.planned_hundredths)},
                       {"hours_planned", w.planned_hundredths > 0},
                       {"shifts", w.shifts},
                       {"gross_pay", euros(pay.gross_cents)},
                       {"hourly_rate", euros(pay.rate_cents)},
                       {"rate_is_default", pay.rate_is_default},
                       {"monthly_salary", salaried ? nlohmann::json(euros(*salary)) : nlohmann::json(nullptr)},
                       {"minijob_warning", pay.minijob_warning}});
    // Totals add every listed member, salaried ones included, so total_cost_eur is the sum of the
    // gross_pay shown in the rows.
    ev.total_cents += pay.gross_cents;
    ev.total_hundredths += hundredths;
  }
  return ev;
}

// Returns `text` as an int only if the whole string is digits (an optional leading minus) within
// [min, max]. Empty, missing, out-of-range or trailing characters go to http::invalid. No value is
// returned after that call, so it must not return.
int number_in(const std::optional<std::string>& text, std::string_view field, int min, int max) {
  int value = 0;
  if (text) {
    const auto* end = text->data() + text->size();
    // ptr == end rejects partial parses such as "2024x", and "-5" parses but then fails the range
    // check.
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec == std::errc() && ptr == end && value >= min && value <= max) return value;
  }
  http::invalid(field, "Parameter „" + std::string(field) + "“ fehlt oder liegt außerhalb von " +
                           std::to_string(min) + "–" + std::to_string(max) + ".");
}

}  // namespace

http::Response payroll_evaluation(http::Context& ctx) {
  // A missing month becomes "" and fails the length check. The shape check plus parse_day on
  // "<month>-01" rejects values like "2024-13" before any number is read.
  const auto month = ctx.req.query_value("month").value_or("");
  if (month.size() != 7 || month[4] != '-' || !common::parse_day(month + "-01"))
    http::invalid("month", "Parameter „month“ muss ein Monat (JJJJ-MM) sein.");
  const int year = number_in(month.substr(0, 4), "month", 1900, 2999);
  const auto ev = evaluate(ctx.db, year, number_in(month.substr(5, 2), "month", 1, 12));
  // Cents per hundredth equals euros per hour. For example, 250000 cents over 16000 hundredths
  // gives 15.625; times 100 is 1562.5, which rounds to 1563, so the average is 15.63. With no
  // hours the average is 0.
  const double avg = ev.total_hundredths > 0 ? std::round(double(ev.total_cents) / double(ev.total_hundredths) * 100.0) / 100.0 : 0.0;
  return http::Response::json({{"month", month},
                               {"by_staff", ev.rows},
                               {"total_cost_eur", euros(ev.total_cents)},
                               {"total_hours", hours(ev.total_hundredths)},
                               {"total_staff", ev.rows.size()},
                               {"avg_hourly_rate", avg},
                               {"minijob_limit_eur", euros(minijob_limit_cents(month + "-01"))}});
}

// Takes month and year as separate numeric parameters and answers only with the per-member rows,
// without totals or the limit.
http::Response payroll_summary(http::Context& ctx) {
  const int month = number_in(ctx.req.query_value("month"), "month", 1, 12);
  const int year = number_in(ctx.req.query_value("year"), "year", 1900, 2999);
  return http::Response::json(evaluate(ctx.db, year, month).rows);
}

http::Response payroll_config(http::Context& ctx) {
  const std::string id = ctx.req.param("id");
  const auto before = require_staff_row(ctx.db, id);
  // The member's stored role, not the requested change, decides whether the caller may touch this
  // record.
  require_may_manage(ctx, before.str("role"));
  const auto body = http::json_body(ctx.req);
  // The stored salary is kept unless the body carries "monthly_salary"; when the key is present,
  // the value euro_cents yields replaces it.
  std::optional<std::int64_t> salary = before.opt_integer("monthly_salary_cents");
  if (body.contains("monthly_salary")) salary = euro_cents(body, "monthly_salary", 100000);
  const bool confirm = http::optional_bool(body, "confirm_rate").value_or(false);
  const auto rate = before.opt_integer("hourly_rate_cents");
  // Confirming needs something to confirm: an empty tab confirms nothing.
  if (confirm && !(rate && *rate > 0) && !(salary && *salary > 0))
    http::invalid("confirm_rate", "Kein Stundenlohn und kein Monatslohn hinterlegt — nichts zu bestätigen.");
  // The salary column is always written, with its unchanged value when absent from the body.
  // rate_confirmed can only be raised to 1 here, never cleared.
  ctx.db.exec(
      "UPDATE staff SET monthly_salary_cents = :salary, rate_confirmed = CASE WHEN :confirm = 1 THEN 1 "
      "ELSE rate_confirmed END, updated_at = :now WHERE id = :id AND venue_id = :venue_id",
      {{"salary", store::opt(salary)}, {"confirm", std::int64_t(confirm ? 1 : 0)},
       {"now", store::now_instant()}, {"id", id}});
  // The row is reloaded so the answer shows the values as written.
  return http::Response::json(staff_record(require_staff_row(ctx.db, id), StaffView::personnel));
}

}  // namespace quillet::team
