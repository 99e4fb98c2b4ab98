// The demo's revenue: a bar whose takings follow the weekday (quiet early
// week, busy Friday and Saturday), the season (a summer terrace, December's
// parties), the public holidays of Berlin and their eves, a slow growth, day
// to day noise, its rest days, Christmas Eve closed, and a few outliers: the
// street festival every July and a storm that emptied one evening.
#include "insight/demo_seed.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/civil_time.hpp"
#include "guests/open_times_store.hpp"
#include "insight/holidays.hpp"
#include "insight/pulse_store.hpp"
#include "insight/revenue_store.hpp"
#include "insight/staffing_plan.hpp"

namespace quillet::insight {

namespace {

constexpr int kHistoryDays = 730;
constexpr double kWeekdayEuros[7] = {900, 1150, 1350, 1750, 3400, 3900, 1500};

class Noise {
 public:
  double uniform() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return (static_cast<double>(state_ >> 11) + 0.5) / 9007199254740992.0;
  }
  double normal() {
    return std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * std::numbers::pi * uniform());
  }

 private:
  unsigned long long state_ = 20261216ull;
};

struct DateParts {
  int year, month, mday;
};
DateParts parts(int day) {
  const auto text = common::format_day(day);
  return {std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
}

// Every active member answers about once a week; the mood dips in the
// busy December and recovers.
void seed_pulse(store::VenueDb& db, const demo::DemoVenue& venue, int today, Noise& noise) {
  static const char* const kComments[] = {
      "Super Teamabend gestern!", "Zu wenig Leute an der Bar am Samstag.",
      "Danke für die flexible Schichtplanung.", "Die neue Kasse ist klasse.",
      "Stressiger Freitag, aber gutes Team."};
  int c = 0;
  for (int day = today - 182; day < today; ++day) {
    for (const auto* m : venue.active()) {
      if (noise.uniform() > 1.0 / 7.0) continue;
      const double mood = 3.9 - (parts(day).month == 12 ? 0.6 : 0.0) + 0.8 * noise.normal();
      const int value = std::clamp(static_cast<int>(std::lround(mood)), 1, 5);
      std::optional<std::string> comment;
      if (noise.uniform() < 0.25) comment = kComments[c++ % 5];
      add_pulse_answer(db, m->id, common::format_day(day), value, comment);
    }
  }
}

double takings(int day, int first, const std::map<int, std::string>& holidays, Noise& noise) {
  const auto p = parts(day);
  const double season = 1.0 + 0.14 * std::sin(2.0 * std::numbers::pi * (day % 365 - 100) / 365.25) +
                        (p.month == 12 ? 0.12 : 0.0);
  const double trend = 1.0 + 0.07 * (day - first) / 365.25;
  double factor = 1.0;
  if (holidays.count(day)) factor = 1.2;
  if (holidays.count(day + 1) && !holidays.count(day)) factor = 1.3;
  if (p.month == 12 && p.mday == 31) factor = 1.8;
  if (p.month == 7 && p.mday >= 10 && p.mday <= 12) factor = 1.9;  // street festival
  double revenue = kWeekdayEuros[common::weekday(day)] * season * trend * factor *
                   std::exp(0.12 * noise.normal());
  if (day == first + 400) revenue *= 0.3;  // storm warning, the terrace closed
  return revenue;
}

}  // namespace

void seed_demo(store::Database& database, const demo::DemoVenue& venue) {
  const int today = *common::parse_day(venue.today);
  const int first = today - kHistoryDays;
  database.with_venue(venue.venue_id, [&](store::VenueDb& db) {
    db.transaction([&] {
      PlanningSettings settings;
      settings.federal_state = "BE";
      save_planning_settings(db, settings);

      std::map<int, std::string> holidays;
      for (int year = parts(first).year; year <= parts(today).year; ++year)
        holidays.merge(public_holidays(year, "BE"));
      const auto week = guests::OpenTimesStore(db).week();
      Noise noise;
      for (int day = first; day < today; ++day) {
        const auto p = parts(day);
        if (!guests::plan_day(day, week, std::nullopt).is_open() || (p.month == 12 && p.mday == 24))
          continue;
        const auto gross =
            static_cast<std::int64_t>(std::llround(takings(day, first, holidays, noise) * 100.0));
        RevenueDay r;
        r.day = common::format_day(day);
        r.gross_cents = gross;
        r.net_cents = gross * 100 / 119;
        r.card_cents = gross * 62 / 100;
        r.other_cents = gross * 3 / 100;
        r.cash_cents = gross - r.card_cents - r.other_cents;
        r.covers = gross / 2600;
        r.source = "demo";
        put_revenue_day(db, r);
      }
      seed_pulse(db, venue, today, noise);
      auto plan = build_plan(db, today);
      store_new_draft(db, plan, venue.member("manager").id);
    });
  });
}

}  // namespace quillet::insight
