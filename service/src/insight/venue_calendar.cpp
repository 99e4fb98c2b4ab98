/*
 * Gathers what the forecast needs about a venue's days: past daily takings, public holidays of its
 * federal state, and which coming days it is closed. venue_forecast ties these together, reading
 * two years of history plus the backtest weeks before `first` and passing holidays, closed days
 * and history to forecast. Days are integers; they are formatted to "yyyy-MM-dd" strings for the
 * stores and parsed back.
 */
#include "insight/venue_calendar.hpp"

#include "common/civil_time.hpp"
#include "guests/open_times_store.hpp"
#include "insight/holidays.hpp"
#include "insight/revenue_store.hpp"

namespace quillet::insight {

namespace {
// Two years of history plus the weeks the forecast model backtests on.
constexpr int kHistoryDays = 2 * 365 + 7 * kBacktestWeeks;

int year_of(int day) {
  // The year is the first four characters of the formatted day.
  return std::stoi(common::format_day(day).substr(0, 4));
}
}  // namespace

std::vector<DayRevenue> revenue_history(store::VenueDb& db, int first, int last) {
  std::vector<DayRevenue> out;
  // Days with zero takings are skipped, and cents become euros.
  for (const auto& d : revenue_between(db, common::format_day(first), common::format_day(last)))
    if (d.gross_cents > 0)
      out.push_back({*common::parse_day(d.day), static_cast<double>(d.gross_cents) / 100.0});
  return out;
}

std::map<int, std::string> venue_holidays(store::VenueDb& db, int first, int last) {
  // Without a configured federal state an empty string is passed.
  const auto state = planning_settings(db).federal_state.value_or("");
  std::map<int, std::string> out;
  for (int year = year_of(first); year <= year_of(last); ++year)
    out.merge(public_holidays(year, state));
  return out;
}

std::set<int> holiday_days(const std::map<int, std::string>& holidays) {
  std::set<int> out;
  for (const auto& [day, name] : holidays) out.insert(day);
  return out;
}

std::vector<std::pair<int, bool>> closed_days(store::VenueDb& db, int first, int last,
                                              const std::vector<DayRevenue>& history) {
  guests::OpenTimesStore times(db);
  const auto week = times.week();
  std::map<int, guests::DayOverride> overrides;
  for (auto& o : times.overrides(common::format_day(first), common::format_day(last)))
    overrides.emplace(*common::parse_day(o.day), o);
  // Weekdays with takings in the eight weeks before `first`; history already excludes zero-takings
  // days.
  bool opened_on[7] = {};
  for (const auto& d : history)
    if (d.day >= first - 56 && d.day < first) opened_on[common::weekday(d.day)] = true;

  std::vector<std::pair<int, bool>> out;
  for (int day = first; day <= last; ++day) {
    const auto o = overrides.find(day);
    const auto plan = guests::plan_day(
        day, week,
        o == overrides.end() ? std::nullopt : std::optional<guests::DayOverride>(o->second));
    // A day counts as closed when its planned status is "ruhetag".
    bool closed = plan.status == "ruhetag";
    // With no weekly opening times and no override, falls back to past takings: no Monday takings
    // in eight weeks means every Monday of the range is closed.
    if (week.empty() && o == overrides.end()) closed = !opened_on[common::weekday(day)];
    out.emplace_back(day, closed);
  }
  return out;
}

Forecast venue_forecast(store::VenueDb& db, int first, int last) {
  const auto history = revenue_history(db, first - kHistoryDays, first - 1);
  // Holidays span the history and the forecast days, so both are flagged.
  const auto holidays = holiday_days(venue_holidays(db, first - kHistoryDays, last));
  return forecast(history, holidays, closed_days(db, first, last, history), first);
}

const char* weekday_label(int day) {
  static const char* const kLabels[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  // Indexes the table by common::weekday.
  return kLabels[common::weekday(day)];
}

}  // namespace quillet::insight
