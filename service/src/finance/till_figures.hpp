#pragma once
// The daily till's figures, without I/O: the cash reconciliation
// (Kassensturz) and the day's profit (Tagesgewinn). Amounts in cents.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet::finance {

// Where the day's register figures come from.
enum class RegisterSource {
  closing_report,  // the register's closing report (Kassenschnitt)
  pos_import,      // the point-of-sale import's day (gross and net)
  declarations,    // neither exists: the staff's and the till's declarations
};

struct CostLine {
  std::string id;
  std::string label;
  std::string category;
  std::string paid_from;
  std::int64_t amount_cents = 0;
};

struct TillInputs {
  std::int64_t starting_float_cents = 0;
  RegisterSource source = RegisterSource::declarations;
  std::int64_t register_cash_cents = 0;     // unused for declarations
  std::int64_t register_revenue_cents = 0;  // gross; unused for declarations
  std::optional<std::int64_t> register_net_cents;  // only the POS import knows it
  std::int64_t declared_cash_cents = 0;     // settlements' cash + bar-cash bookings
  std::int64_t declared_card_cents = 0;     // settlements' card takings
  std::int64_t payouts_cents = 0;           // withdrawals and costs paid from the till
  std::optional<std::int64_t> counted_drawer_cents;
  std::int64_t staff_cost_cents = 0;
  std::vector<CostLine> costs;  // extra costs and payouts that count as costs
};

struct Kassensturz {
  std::int64_t starting_float_cents = 0;
  std::int64_t cash_sales_gross_cents = 0;
  std::int64_t adjustments_cents = 0;
  std::int64_t payouts_cents = 0;
  std::int64_t expected_drawer_cents = 0;
  std::int64_t declared_cash_cents = 0;
  std::string declared_source;  // counted_drawer, declarations
  std::int64_t declarations_cash_cents = 0;
  std::int64_t discrepancy_cents = 0;
  std::string cash_split_source;  // kassenschnitt, pos_import, fallback_declared
};

struct Tagesgewinn {
  std::optional<std::int64_t> tagesgewinn_cents;  // none while VAT is unknown
  std::int64_t tagesgewinn_gross_cents = 0;
  std::int64_t revenue_gross_cents = 0;
  std::int64_t vat_total_cents = 0;
  std::int64_t revenue_net_cents = 0;
  std::int64_t cogs_total_cents = 0;
  std::int64_t staff_cost_cents = 0;
  std::vector<CostLine> extra_costs;
  std::int64_t extra_costs_total_cents = 0;
  std::string vat_status;  // from_pos_import, unconfigured
};

Kassensturz kassensturz(const TillInputs& in);
Tagesgewinn tagesgewinn(const TillInputs& in);

}  // namespace quillet::finance
