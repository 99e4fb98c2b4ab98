#pragma once
// The dated rules of the payroll evaluation, without I/O. Amounts in cents,
// hours as shown hundredths (lohn_figures.hpp), days "yyyy-MM-dd".
#include <cstdint>
#include <optional>
#include <string>

namespace quillet::team {

// The monthly earnings limit of a minijob on `day`: it follows the minimum
// wage (603 € from 2026-01-01, 556 € before).
std::int64_t minijob_limit_cents(const std::string& day);
// The statutory minimum wage on `day`, used where a member has no rate of
// their own (12.82 € before 2026, 13.90 € from 2026-01-01).
std::int64_t minimum_wage_cents(const std::string& day);

struct PayInput {
  std::int64_t hour_hundredths = 0;
  std::optional<std::int64_t> hourly_rate_cents;
  std::optional<std::int64_t> monthly_salary_cents;
  std::string contract_type;
  std::string month_first_day;
};

struct Pay {
  std::int64_t gross_cents = 0;
  std::int64_t rate_cents = 0;  // the rate applied, or the rate the salary stands for
  bool rate_is_default = false;
  bool salaried = false;
  bool minijob_warning = false;  // a minijob above (not at) the month's limit
};
// A monthly salary is the month's gross whatever the hours; otherwise hours
// times the member's rate, else the minimum wage.
Pay pay_for(const PayInput& in);

}  // namespace quillet::team
