/*
 * Turns net minutes into the hundredths of an hour the workbook shows, and adds up a person's
 * figures from those rounded values, so the totals and gross pay match what a reader can sum.
 */
#include "team/lohn_figures.hpp"

#include <cmath>
#include <set>
#include <string>

#include "team/durations.hpp"

namespace quillet::team {

std::int64_t shown_hundredths(std::int64_t net_minutes) {
  // The lists' rounding, so the workbook never disagrees with them.
  return std::llround(hours_of(net_minutes) * 100.0);
}

std::int64_t gross_cents(std::int64_t hour_hundredths, std::int64_t rate_cents) {
  // Example: 733 hundredths at 1250 cents give 916250 hundredth-cents; (916250 + 50) / 100 = 9163
  // cents.
  const std::int64_t hundredth_cents = hour_hundredths * rate_cents;
  // Half a cent rounds away from zero.
  return hundredth_cents >= 0 ? (hundredth_cents + 50) / 100 : -((50 - hundredth_cents) / 100);
}

LohnFigures person_figures(const LohnPerson& person, const std::vector<LohnEntry>& entries) {
  LohnFigures f;
  // Distinct work dates, so two entries on one day count as one work day.
  std::set<std::string> days;
  for (const auto& e : entries) {
    if (e.staff_id != person.staff_id) continue;
    days.insert(e.work_date);
    f.hour_hundredths += shown_hundredths(e.net_minutes);
    f.break_minutes += e.break_minutes;
  }
  f.work_days = static_cast<std::int64_t>(days.size());
  // Gross is set only when the person has a rate.
  if (person.hourly_rate_cents)
    f.gross_cents = gross_cents(f.hour_hundredths, *person.hourly_rate_cents);
  return f;
}

}  // namespace quillet::team
