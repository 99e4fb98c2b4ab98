/*
 * Pay figures under the dated rules. Days are compared as "yyyy-MM-dd" text, so any day from
 * 2026-01-01 on gets the later limit and wage.
 */
#include "team/payroll_rules.hpp"

#include "team/lohn_figures.hpp"

namespace quillet::team {

std::int64_t minijob_limit_cents(const std::string& day) { return day >= "2026-01-01" ? 60300 : 55600; }

std::int64_t minimum_wage_cents(const std::string& day) { return day >= "2026-01-01" ? 1390 : 1282; }

Pay pay_for(const PayInput& in) {
  Pay p;
  if (in.monthly_salary_cents && *in.monthly_salary_cents > 0) {
    p.salaried = true;
    p.gross_cents = *in.monthly_salary_cents;
    // What the salary comes to per hour worked, for the average rate.
    p.rate_cents = in.hour_hundredths > 0 ? (p.gross_cents * 100 + in.hour_hundredths / 2) / in.hour_hundredths
                                          : in.hourly_rate_cents.value_or(0);
  } else {
    p.rate_is_default = !in.hourly_rate_cents || *in.hourly_rate_cents <= 0;
    p.rate_cents = p.rate_is_default ? minimum_wage_cents(in.month_first_day) : *in.hourly_rate_cents;
    p.gross_cents = gross_cents(in.hour_hundredths, p.rate_cents);
  }
  // The warning needs exactly "minijob" and applies to salaried members too.
  p.minijob_warning = in.contract_type == "minijob" && p.gross_cents > minijob_limit_cents(in.month_first_day);
  return p;
}

}  // namespace quillet::team
