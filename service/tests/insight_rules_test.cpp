// The insight subsystem's pure rules: public holidays by state, and the
// demand model on synthetic series whose weekly pattern, trend and noise are
// known.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/civil_time.hpp"
#include "insight/forecast_model.hpp"
#include "insight/holidays.hpp"
#include "insight/periods.hpp"
#include "insight/staffing_rules.hpp"

namespace quillet::insight {
namespace {

// The result is dereferenced directly, so every text passed here must be a well-formed date.
int day(const char* text) {
  return *common::parse_day(text);
}

TEST(Holidays, EasterAndStateDays) {
  EXPECT_EQ(easter_sunday(2024), day("2024-03-31"));
  EXPECT_EQ(easter_sunday(2025), day("2025-04-20"));
  // Easter 2026 falls on 04-05. In the table below, Karfreitag is two days earlier (04-03),
  // Christi Himmelfahrt 39 days later (05-14) and Pfingstmontag 50 days later (05-25).
  EXPECT_EQ(easter_sunday(2026), day("2026-04-05"));
  EXPECT_EQ(easter_sunday(2038), day("2038-04-25"));

  struct Case {
    const char* state;
    const char* date;
    // An empty state asks for the nationwide days only.
    const char* name;  // nullptr: no holiday there
  };
  const Case cases[] = {
      {"", "2026-04-03", "Karfreitag"},
      {"", "2026-05-14", "Christi Himmelfahrt"},
      {"", "2026-05-25", "Pfingstmontag"},
      {"", "2026-10-03", "Tag der Deutschen Einheit"},
      {"", "2026-06-04", nullptr},  // Fronleichnam is not nationwide
      {"BY", "2026-06-04", "Fronleichnam"},
      {"BY", "2026-01-06", "Heilige Drei Könige"},
      {"BE", "2026-03-08", "Internationaler Frauentag"},
      {"BE", "2026-10-31", nullptr},
      {"HH", "2026-10-31", "Reformationstag"},
      {"HH", "2017-10-31", nullptr},  // a Hamburg holiday since 2018 only
      {"SN", "2026-11-18", "Buß- und Bettag"},
      {"SN", "2025-11-19", "Buß- und Bettag"},
      {"BB", "2026-04-05", "Ostersonntag"},
      {"NW", "2026-11-01", "Allerheiligen"},
      {"SL", "2026-08-15", "Mariä Himmelfahrt"},
      {"TH", "2026-09-20", "Weltkindertag"},
  };
  for (const auto& c : cases) {
    const int d = day(c.date);
    // Holidays are computed per year and state. The year is taken from the first four characters
    // of the date.
    const auto days = public_holidays(std::stoi(std::string(c.date).substr(0, 4)), c.state);
    const auto it = days.find(d);
    if (c.name) {
      ASSERT_NE(it, days.end()) << c.state << " " << c.date;
      EXPECT_EQ(it->second, c.name) << c.state << " " << c.date;
    } else {
      // gtest evaluates the streamed message only on failure, so it->second is read only when a
      // holiday was found.
      EXPECT_EQ(it, days.end()) << c.state << " " << c.date << " is " << it->second;
    }
  }
  // Nine nationwide days in 2026 with no state given.
  EXPECT_EQ(public_holidays(2026, "").size(), 9u);
  EXPECT_TRUE(is_federal_state("BE"));
  EXPECT_FALSE(is_federal_state("XX"));
}

TEST(Periods, YearBeforeAndChange) {
  // A 29 February has no twin in the year before and maps to 28 February.
  EXPECT_EQ(same_day_year_before(day("2028-02-29")), day("2027-02-28"));
  EXPECT_EQ(same_day_year_before(day("2026-12-16")), day("2025-12-16"));
  // The six months are the current month plus the five before it: a day in March 2026 starts the
  // range on 1 October 2025.
  EXPECT_EQ(six_months_to_date(day("2026-03-11")).first, day("2025-10-01"));
  // 2026-12-16 is a Wednesday, so the week began on Monday the 14th.
  EXPECT_EQ(week_to_date(day("2026-12-16")).first, day("2026-12-14"));
  // (110 − 100) / 100 = 10 %.
  EXPECT_EQ(change_pct(110, 100.0), 10.0);
  EXPECT_FALSE(change_pct(110, std::nullopt));
  // With no base value, or a base of zero, there is no percentage.
  EXPECT_FALSE(change_pct(110, 0.0));
}

// Two years of a venue closed on Mondays: a weekly pattern, 10 % growth a
// year, log-normal noise of 12 %.
constexpr double kPattern[7] = {0.0, 0.7, 0.8, 1.0, 1.7, 2.0, 1.1};
constexpr double kGrowth = 0.10;

// Each open day's revenue is 1500 × pattern × 1.1^(years since first) × e^N(0, noise). For
// example, a Saturday one year in is 1500 × 2.0 × 1.1 = 3300 before noise. Closed days are left
// out, so the series has gaps.
std::vector<DayRevenue> synthetic(int first, int last, unsigned seed, double noise = 0.12) {
  // A fixed seed makes each series, and so each test, reproducible.
  std::mt19937 rng(seed);
  std::normal_distribution<double> normal(0.0, noise);
  std::vector<DayRevenue> out;
  for (int d = first; d <= last; ++d) {
    // Weekday 0 is Monday (the closed day), 1 is Tuesday and 5 is Saturday, as the assertions
    // below confirm.
    const double base = kPattern[common::weekday(d)];
    if (base == 0) continue;
    out.push_back(
        {d, 1500.0 * base * std::pow(1.0 + kGrowth, (d - first) / 365.25) * std::exp(normal(rng))});
  }
  return out;
}

TEST(DemandModel, RecoversTheWeeklyPatternAndTheTrend) {
  const int first = day("2024-01-01");
  const auto model = DemandModel::fit(synthetic(first, first + 729, 7), {});
  ASSERT_TRUE(model);
  for (int wd = 2; wd < 7; ++wd) {
    // The factors are compared as ratios to Tuesday's, so only the pattern's shape is checked, not
    // its scale. For example, Saturday should come out near 2.0 / 0.7 ≈ 2.86, within 5 % of that.
    const double learnt = model->weekday_factor(wd) / model->weekday_factor(1);
    EXPECT_NEAR(learnt, kPattern[wd] / kPattern[1], 0.05 * kPattern[wd] / kPattern[1])
        << "weekday " << wd;
  }
  EXPECT_NEAR(model->yearly_growth(), kGrowth, 0.03);
  // The next Saturday is predicted at the pattern's level, grown two years.
  const int saturday = first + 733;
  ASSERT_EQ(common::weekday(saturday), 5);
  EXPECT_NEAR(model->predict(saturday), 1500 * 2.0 * std::pow(1.1, 733 / 365.25), 0.06 * 3600);
}

TEST(DemandModel, ClosedDaysAreZeroAndTooShortAHistoryGivesNothing) {
  const int first = day("2024-01-01");
  const auto history = synthetic(first, first + 400, 3);
  const int origin = first + 401;
  std::vector<std::pair<int, bool>> days;
  // Only Mondays are flagged closed in the forecast week.
  for (int d = origin; d < origin + 7; ++d) days.emplace_back(d, common::weekday(d) == 0);
  const auto f = forecast(history, {}, days, origin);
  ASSERT_EQ(f.days.size(), 7u);
  for (const auto& d : f.days) {
    if (d.closed) {
      EXPECT_EQ(d.predicted, 0.0);
      EXPECT_EQ(d.lower, 0.0);
      EXPECT_EQ(d.upper, 0.0);
    } else {
      EXPECT_GT(d.predicted, 0.0);
      EXPECT_LE(d.lower, d.predicted);
      EXPECT_GE(d.upper, d.predicted);
      EXPECT_GT(d.confidence, 0.0);
      EXPECT_LE(d.confidence, 1.0);
    }
  }
  ASSERT_TRUE(f.accuracy);
  // An accuracy of 1.0 would mean no error; the bound leaves room for the noise.
  EXPECT_GT(*f.accuracy, 0.85);  // noise of 12 % leaves about 90 %

  // Ten points are too few to fit, and the forecast then returns no days rather than guesses.
  const std::vector<DayRevenue> short_history(history.begin(), history.begin() + 10);
  EXPECT_TRUE(forecast(short_history, {}, days, origin).days.empty());
}

// Held-out weeks after the history: about 80 % of the actual days fall
// inside the 80 % interval.
TEST(DemandModel, IntervalsCoverHeldOutDaysNearTheirLevel) {
  const int first = day("2023-06-05");
  int inside = 0, total = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    // Each seed gives two years of history plus twelve more weeks. The whole series is passed
    // together with an origin that moves one week further each round, and the days checked lie at
    // or after the origin.
    const auto all = synthetic(first, first + 730 + 12 * 7, seed);
    for (int week = 0; week < 12; ++week) {
      const int origin = first + 731 + 7 * week;
      std::vector<std::pair<int, bool>> days;
      for (int d = origin; d < origin + 7; ++d) days.emplace_back(d, common::weekday(d) == 0);
      const auto f = forecast(all, {}, days, origin);
      for (const auto& p : f.days) {
        if (p.closed) continue;
        const auto actual = std::find_if(all.begin(), all.end(),
                                         [&](const DayRevenue& r) { return r.day == p.day; });
        ASSERT_NE(actual, all.end());
        // The bool adds 1 when the actual day falls inside [lower, upper].
        inside += actual->revenue >= p.lower && actual->revenue <= p.upper;
        ++total;
      }
    }
  }
  const double coverage = static_cast<double>(inside) / total;
  EXPECT_GT(coverage, kIntervalLevel - 0.1) << inside << " of " << total;
  // The accepted band is asymmetric: it allows more over-coverage than under-coverage.
  EXPECT_LT(coverage, kIntervalLevel + 0.12) << inside << " of " << total;
}

// A holiday lifts its day, and a few wild days (a festival, a storm) barely
// move the rest.
TEST(DemandModel, LearnsHolidaysAndResistsOutliers) {
  const int first = day("2024-01-01");
  // Noise of 5 % instead of 12 %, so the holiday lift and the outliers stand out from ordinary
  // variation.
  auto history = synthetic(first, first + 729, 11, 0.05);
  std::set<int> holidays;
  // Points 30, 75, 120, … are marked as holidays and raised by half. Indexes 200 and 400 are not
  // among them.
  for (std::size_t i = 30; i < history.size(); i += 45) {
    holidays.insert(history[i].day);
    history[i].revenue *= 1.5;
  }
  history[200].revenue *= 4.0;
  history[400].revenue *= 0.2;
  const auto model = DemandModel::fit(history, holidays);
  ASSERT_TRUE(model);
  // 736 = 105 weeks + 1 day lands on Tuesday. The expected value is 1050 × 1.1^2.015 ≈ 1272, which
  // the two outliers must not push off by more than 5 %.
  const int tuesday = first + 736;
  ASSERT_EQ(common::weekday(tuesday), 1);
  const double expected = 1500 * 0.7 * std::pow(1.1, 736 / 365.25);
  EXPECT_NEAR(model->predict(tuesday), expected, 0.05 * expected);
  // The last holiday's day, had it been ordinary, against what is predicted for it.
  const int holiday = *holidays.rbegin();
  const double ordinary =
      1500 * kPattern[common::weekday(holiday)] * std::pow(1.1, (holiday - first) / 365.25);
  EXPECT_NEAR(model->predict(holiday) / ordinary, 1.5, 0.15);
}

// More expected revenue never means fewer people; bar and service are
// always staffed on an open day; a closed day needs nobody.
TEST(StaffingRules, HeadcountGrowsWithTheForecast) {
  const PlanningSettings settings;  // 55 € per labour hour; 45/35/10/10 %
  // Hourly rates in cents. A role missing here falls back to kDefaultHourlyRateCents, as in the
  // cost check below.
  const std::map<std::string, std::int64_t> rates{{"bar", 1600}, {"service", 1400}};
  int previous = 0;
  for (double revenue : {0.0, 500.0, 1500.0, 3000.0, 6000.0, 12000.0}) {
    DayInput in;
    in.day = day("2026-12-18");
    in.predicted = revenue;
    in.opens = 17 * 60;
    // A closing time earlier than the opening time means the day runs past midnight.
    in.closes = 60;  // 01:00 the next day
    const auto rec = recommend_day(in, settings, rates);
    EXPECT_GE(rec.headcount, previous) << revenue;
    EXPECT_GE(rec.headcount, 2) << revenue;
    previous = rec.headcount;
    std::int64_t cost = 0;
    for (const auto& s : rec.shifts) {
      const auto rate = rates.count(s.role) ? rates.at(s.role) : kDefaultHourlyRateCents;
      // Each shift group costs count × hours × rate, rounded. cost_cents must equal the sum of
      // these rounded amounts.
      cost += std::llround(s.count * s.hours() * static_cast<double>(rate));
    }
    EXPECT_EQ(rec.cost_cents, cost) << revenue;
  }
  // 12000 / 55 ≈ 218 labour hours.
  EXPECT_GE(previous, 20);  // 12,000 € at 55 €/h pays about 218 labour hours

  // 3,000 € pays 54.5 labour hours: bar 45 % of them in 9-hour shifts.
  DayInput busy;
  busy.day = day("2026-12-19");
  busy.predicted = 3000;
  busy.opens = 17 * 60;
  busy.closes = 60;
  const auto rec = recommend_day(busy, settings, rates);
  ASSERT_FALSE(rec.shifts.empty());
  EXPECT_EQ(rec.shifts.front().role, "bar");
  // The bar starts half an hour before opening at 17:00 and ends half an hour after closing at
  // 01:00: a 9-hour shift.
  EXPECT_EQ(rec.shifts.front().start, 16 * 60 + 30);
  EXPECT_EQ(rec.shifts.front().end, 90);
  // 3000 / 55 = 54.5 h, 45 % of which is 24.5 h. 24.5 / 9 ≈ 2.7, rounded up to 3.
  EXPECT_EQ(rec.shifts.front().count, 3);  // 24.5 h / 9 h

  DayInput closed;
  closed.day = day("2026-12-21");
  closed.closed = true;
  // A closed day needs nobody, however much revenue is predicted.
  closed.predicted = 5000;
  const auto none = recommend_day(closed, settings, rates);
  EXPECT_EQ(none.headcount, 0);
  EXPECT_TRUE(none.shifts.empty());
  EXPECT_EQ(none.cost_cents, 0);
}

}  // namespace
}  // namespace quillet::insight
