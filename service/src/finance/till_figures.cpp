#include "finance/till_figures.hpp"

namespace quillet::finance {

Kassensturz kassensturz(const TillInputs& in) {
  Kassensturz k;
  k.starting_float_cents = in.starting_float_cents;
  // Without a register figure the cash share can only be what was declared.
  const bool from_register = in.source != RegisterSource::declarations;
  k.cash_sales_gross_cents = from_register ? in.register_cash_cents : in.declared_cash_cents;
  k.cash_split_source = in.source == RegisterSource::closing_report ? "kassenschnitt"
                        : in.source == RegisterSource::pos_import   ? "pos_import"
                                                                    : "fallback_declared";
  // The till books no deposits: money only enters the drawer as takings.
  k.adjustments_cents = 0;
  k.payouts_cents = in.payouts_cents;
  const auto drawer_with = [&](std::int64_t cash) {
    return k.starting_float_cents + cash + k.adjustments_cents - k.payouts_cents;
  };
  k.expected_drawer_cents = drawer_with(k.cash_sales_gross_cents);
  k.declarations_cash_cents = in.declared_cash_cents;
  if (in.counted_drawer_cents) {
    k.declared_cash_cents = *in.counted_drawer_cents;
    k.declared_source = "counted_drawer";
  } else {
    // The drawer as the declarations put it.
    k.declared_cash_cents = drawer_with(in.declared_cash_cents);
    k.declared_source = "declarations";
  }
  k.discrepancy_cents = k.declared_cash_cents - k.expected_drawer_cents;
  return k;
}

Tagesgewinn tagesgewinn(const TillInputs& in) {
  Tagesgewinn g;
  g.revenue_gross_cents = in.source == RegisterSource::declarations
                              ? in.declared_cash_cents + in.declared_card_cents
                              : in.register_revenue_cents;
  // No recipe costs are known for the items sold yet: no cost of goods.
  g.cogs_total_cents = 0;
  g.staff_cost_cents = in.staff_cost_cents;
  g.extra_costs = in.costs;
  for (const auto& c : in.costs) g.extra_costs_total_cents += c.amount_cents;
  const auto costs = g.cogs_total_cents + g.staff_cost_cents + g.extra_costs_total_cents;
  g.tagesgewinn_gross_cents = g.revenue_gross_cents - costs;
  if (in.register_net_cents) {
    g.vat_status = "from_pos_import";
    g.revenue_net_cents = *in.register_net_cents;
    g.vat_total_cents = g.revenue_gross_cents - g.revenue_net_cents;
    g.tagesgewinn_cents = g.revenue_net_cents - costs;
  } else {
    // The venue has no VAT setting: net is not known, so no net profit.
    g.vat_status = "unconfigured";
    g.revenue_net_cents = g.revenue_gross_cents;
  }
  return g;
}

}  // namespace quillet::finance
