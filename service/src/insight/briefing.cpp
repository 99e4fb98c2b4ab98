/*
 * Serves the weekly briefings. For each of the last eight finished Monday-to-Sunday weeks that has
 * revenue but no report yet, it writes a one-line summary comparing the week's takings with a
 * forecast fitted on the two years before that week, and stores it unread. It then lists the
 * stored reports. A report, once written, is never rewritten here, so later revenue corrections do
 * not change an existing line.
 */
#include "insight/briefing.hpp"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "common/civil_time.hpp"
#include "guests/venue_clock.hpp"
#include "insight/forecast_model.hpp"
#include "insight/report_store.hpp"
#include "insight/venue_calendar.hpp"

namespace quillet::insight {

using common::format_day;

namespace {

constexpr int kWeeksBack = 8;
constexpr int kModelHistoryDays = 2 * 365;

std::string german_percent(double pct) {
  char text[32];
  // The "+" flag always prints a sign, and the dot then becomes a German decimal comma: 12.34
  // gives "+12,3 %" and -4 gives "-4,0 %".
  std::snprintf(text, sizeof text, "%+.1f %%", pct);
  std::string s = text;
  for (auto& c : s)
    if (c == '.') c = ',';
  return s;
}

// What a finished week brought, in one line.
std::string summary_of(store::VenueDb& db, int monday) {
  // The history reaches two years back so that one list feeds both the week's own sums and the
  // model fitted on the days before monday.
  const auto history = revenue_history(db, monday - kModelHistoryDays, monday + 6);
  double actual = 0, best = 0;
  int best_day = -1;
  for (const auto& d : history) {
    // Only the week's own days count towards the total and the best day. A week without takings
    // leaves best_day at -1, and the best-day part is dropped.
    if (d.day < monday) continue;
    actual += d.revenue;
    if (d.revenue > best) best = d.revenue, best_day = d.day;
  }
  std::string line = "Umsatz " + german_euros(actual);
  const auto holidays = holiday_days(venue_holidays(db, monday - kModelHistoryDays, monday + 6));
  if (const auto predicted = predict_week(history, holidays, monday)) {
    double expected = 0;
    for (const auto& p : *predicted) expected += p.revenue;
    if (expected > 0)
      line += " (Prognose " + german_euros(expected) + ", " +
              german_percent((actual - expected) / expected * 100.0) + ")";
  }
  const auto labor = planned_labor_cents(db, format_day(monday), format_day(monday + 6));
  // labor is in cents and actual in euros, so dividing by 100 first puts both in euros: 180000
  // cents against 6000 € gives 30 %.
  if (labor > 0 && actual > 0)
    line += " · Lohnquote " + std::to_string(std::lround(labor / 100.0 / actual * 100.0)) + " %";
  if (best_day >= 0)
    line += std::string(" · Stärkster Tag: ") + weekday_label(best_day) + " " + german_euros(best);
  return line;
}

}  // namespace

int iso_week_number(int day) {
  // With 0 as Monday, this finds the week's Thursday. Whole weeks counted from 1 January of that
  // Thursday's year give the ISO number, so a Monday late in December can fall in week 1 of the
  // next year.
  const int thursday = day - common::weekday(day) + 3;
  const auto year = format_day(thursday).substr(0, 4);
  return (thursday - *common::parse_day(year + "-01-01")) / 7 + 1;
}

std::string german_euros(double euros) {
  auto whole = std::to_string(std::llround(std::abs(euros)));
  // A dot goes in every three digits from the right: 1234567 becomes "1.234.567".
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
    whole.insert(static_cast<std::size_t>(i), ".");
  // Only values below -0.5 get a minus, so a small negative that rounds to 0 never prints as "-0
  // €".
  return (euros < -0.5 ? "-" : "") + whole + " €";
}

http::Response list_briefings(http::Context& ctx) {
  const int today = guests::venue_today(ctx.db);
  const int this_monday = today - common::weekday(today);
  const auto existing = weekly_reports(ctx.db, kWeeksBack);
  for (int week = 1; week <= kWeeksBack; ++week) {
    const int monday = this_monday - 7 * week;
    const auto start = format_day(monday);
    bool have = false;
    // Existing reports are matched by comparing their week_start text with the Monday's formatted
    // day.
    for (const auto& r : existing) have = have || r.week_start == start;
    // Weeks with no revenue rows at all get no report.
    if (have || revenue_history(ctx.db, monday, monday + 6).empty()) continue;
    add_weekly_report(ctx.db, {store::new_id(), start, format_day(monday + 6),
                               iso_week_number(monday), summary_of(ctx.db, monday), false});
  }
  nlohmann::json out = nlohmann::json::array();
  // Twice the look-back window is read, so reports older than eight weeks still appear in the
  // list.
  for (const auto& r : weekly_reports(ctx.db, kWeeksBack * 2))
    out.push_back({{"id", r.id},
                   {"week_number", r.week_number},
                   {"date_from", r.week_start},
                   {"date_to", r.week_end},
                   {"summary_line", r.summary_line},
                   {"is_read", r.is_read}});
  return http::Response::json(out);
}

}  // namespace quillet::insight
