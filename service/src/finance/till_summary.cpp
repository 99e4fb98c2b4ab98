// Where each figure comes from:
//  - register figures: the current version of each register's closing report
//    (Kassenschnitt) of the business date; without one the point-of-sale
//    import's day (revenue_days, which also gives the net and so the VAT);
//    without either the declarations below.
//  - declarations: the cash of the settlements submitted or approved for the
//    business date, plus the till's bar-cash bookings; drafts and rejected
//    settlements declare nothing. Their card takings count as revenue only
//    when no register figure exists.
//  - payouts: the till's withdrawals and the extra costs paid from the till.
//  - staff costs: hourly pay of the clock entries worked on the business date
//    (clocked out, not disputed) at each person's rate, else the minimum wage;
//    salaried people cost the day nothing extra.
//  - other costs: the extra costs and the withdrawals booked as costs.
#include "finance/till_summary.hpp"

#include <map>

#include "finance/till_figures.hpp"
#include "http/json_value.hpp"
#include "insight/revenue_store.hpp"
#include "team/clock_json.hpp"
#include "team/clock_rules.hpp"
#include "team/lohn_figures.hpp"
#include "team/payroll_rules.hpp"

namespace quillet::finance {

namespace {

void read_register(store::VenueDb& db, const std::string& day, TillInputs& in) {
  const auto reports = db.query_one(
      "SELECT COUNT(*) AS n, COALESCE(SUM(k.total_cash_cents), 0) AS cash, "
      "COALESCE(SUM(k.total_revenue_cents), 0) AS revenue FROM kassenschnitte k WHERE k.venue_id = :venue_id "
      "AND k.business_date = :day AND k.version = (SELECT MAX(l.version) FROM kassenschnitte l WHERE "
      "l.venue_id = :venue_id AND l.business_date = k.business_date AND l.register_name = k.register_name)",
      {{"day", day}});
  if (reports && reports->integer("n") > 0) {
    in.source = RegisterSource::closing_report;
    in.register_cash_cents = reports->integer("cash");
    in.register_revenue_cents = reports->integer("revenue");
    return;
  }
  const auto pos = insight::revenue_between(db, day, day);
  if (!pos.empty()) {
    in.source = RegisterSource::pos_import;
    in.register_cash_cents = pos.front().cash_cents;
    in.register_revenue_cents = pos.front().gross_cents;
    in.register_net_cents = pos.front().net_cents;
  }
}

void read_declarations(store::VenueDb& db, const TillDay& day, const std::vector<TillMovement>& moves,
                       TillInputs& in) {
  const auto s = db.query_one(
      "SELECT COALESCE(SUM(cash_total_cents), 0) AS cash, COALESCE(SUM(ec_total_cents), 0) AS card "
      "FROM settlements WHERE venue_id = :venue_id AND business_date = :day AND status IN ('submitted', "
      "'approved')",
      {{"day", day.business_date}});
  in.declared_cash_cents = s->integer("cash");
  in.declared_card_cents = s->integer("card");
  for (const auto& m : moves)
    if (m.source_type == "bar_cash") in.declared_cash_cents += m.amount_cents;
}

std::int64_t staff_cost(store::VenueDb& db, const std::string& day) {
  std::map<std::string, store::Row> rates;
  for (auto& r : db.query("SELECT id, hourly_rate_cents, monthly_salary_cents FROM staff WHERE venue_id = :venue_id"))
    rates.emplace(r.str("id"), std::move(r));
  std::int64_t total = 0;
  for (const auto& e : team::entries_between(db, day, day, std::nullopt)) {
    if (!e.clock_out || e.status == team::clock_status::disputed) continue;
    const auto person = rates.find(e.staff_id);
    if (person == rates.end()) continue;
    auto rate = person->second.opt_integer("hourly_rate_cents");
    if (!rate && person->second.opt_integer("monthly_salary_cents")) continue;
    total += team::gross_cents(team::shown_hundredths(team::net_worked_minutes(e).value_or(0)),
                               rate.value_or(team::minimum_wage_cents(day)));
  }
  return total;
}

nlohmann::json cost_json(const CostLine& c) {
  return {{"id", c.id}, {"label", c.label}, {"category", c.category}, {"paid_from", c.paid_from},
          {"amount_cents", c.amount_cents}};
}

}  // namespace

nlohmann::json till_summary_json(store::VenueDb& db, const TillDay& day) {
  const auto moves = till_movements(db, day.id);
  TillInputs in;
  in.starting_float_cents = day.starting_float_cents;
  in.counted_drawer_cents = day.counted_drawer_cents;
  read_register(db, day.business_date, in);
  read_declarations(db, day, moves, in);
  for (const auto& m : moves) {
    if (m.source_type != "payout") continue;
    in.payouts_cents += m.amount_cents;
    if (m.counts_as_cost)
      in.costs.push_back({m.id, m.note.value_or("Entnahme"), m.cost_category.value_or("sonstiges"), "kasse",
                          m.amount_cents});
  }
  for (const auto& c : till_extra_costs(db, day.id)) {
    if (c.paid_from == "kasse") in.payouts_cents += c.amount_cents;
    in.costs.push_back({c.id, c.label, c.category, c.paid_from, c.amount_cents});
  }
  in.staff_cost_cents = staff_cost(db, day.business_date);

  const auto k = kassensturz(in);
  const auto g = tagesgewinn(in);
  auto costs = nlohmann::json::array();
  for (const auto& c : g.extra_costs) costs.push_back(cost_json(c));
  return {{"business_date", day.business_date},
          {"status", day.status},
          {"kassensturz",
           {{"starting_float_cents", k.starting_float_cents},
            {"cash_sales_gross_cents", k.cash_sales_gross_cents},
            {"adjustments_cents", k.adjustments_cents},
            {"payouts_cents", k.payouts_cents},
            {"expected_drawer_cents", k.expected_drawer_cents},
            {"declared_cash_cents", k.declared_cash_cents},
            {"declared_source", k.declared_source},
            {"declarations_cash_cents", k.declarations_cash_cents},
            {"discrepancy_cents", k.discrepancy_cents},
            {"cash_split_source", k.cash_split_source}}},
          {"tagesgewinn",
           {{"tagesgewinn_cents", http::or_null(g.tagesgewinn_cents)},
            {"tagesgewinn_gross_cents", g.tagesgewinn_gross_cents},
            {"revenue_gross_cents", g.revenue_gross_cents},
            {"vat_total_cents", g.vat_total_cents},
            {"revenue_net_cents", g.revenue_net_cents},
            {"cogs_total_cents", g.cogs_total_cents},
            {"staff_cost_cents", g.staff_cost_cents},
            {"extra_costs", std::move(costs)},
            {"extra_costs_total_cents", g.extra_costs_total_cents},
            // No item sold carries recipe costs yet: nothing is covered.
            {"cogs_coverage_pct", 0},
            {"items_with_cogs", 0},
            {"items_total", 0},
            {"items_without_cogs", nlohmann::json::array()},
            {"vat_status", g.vat_status}}}};
}

}  // namespace quillet::finance
