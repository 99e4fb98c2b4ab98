#pragma once
// The payroll workbook's figures, without I/O. Hours are kept as whole
// hundredths of an hour, exactly as the workbook shows them, so that every
// sum and every gross pay is made from the figures a reader sees.
#include <cstdint>
#include <optional>

#include "team/lohn_report.hpp"

namespace quillet::team {

// Net minutes as shown hours: 7 h 20 min → 733 (7.33 h).
std::int64_t shown_hundredths(std::int64_t net_minutes);

// Gross pay for shown hours at an hourly rate, rounded to whole cents.
std::int64_t gross_cents(std::int64_t hour_hundredths, std::int64_t rate_cents);

// A person's line of the summary. Its hours are the sum of the person's
// entry lines as shown, so that the single entries add up to it.
struct LohnFigures {
  std::int64_t work_days = 0;
  std::int64_t hour_hundredths = 0;
  std::int64_t break_minutes = 0;
  std::optional<std::int64_t> gross_cents;  // none without an hourly rate
};
LohnFigures person_figures(const LohnPerson& person, const std::vector<LohnEntry>& entries);

}  // namespace quillet::team
