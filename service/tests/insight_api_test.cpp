// The insight routes against the real service: the forecast over a stored
// history, the start page's reads, the staffing plan into the shift plan,
// weekly reports and the team mood.
#include <gtest/gtest.h>

#include <cmath>

#include "common/civil_time.hpp"
#include "insight/pulse_store.hpp"
#include "support/insight_venue.hpp"
#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

using common::format_day;
using common::weekday;

// A venue open every day but Monday with two years of takings: a weekly
// pattern (Saturday five times Tuesday), no noise.
constexpr std::int64_t kPattern[7] = {0, 80000, 90000, 120000, 300000, 400000, 150000};

// Each test gets a fresh venue whose members sign in by role, and today, the venue's local day
// number that dates are built from.
class InsightApi : public ApiTest {
 protected:
  void SetUp() override {
    v = make_insight_venue(service, "INS2", 710000);
    today = venue_today(service, v.id);
    // Closes weekday 0, the Monday whose takings in kPattern are 0, so forecast and plan see a
    // rest day there.
    set_open_except(service, v.id, {0});
  }
  // Stores 730 days up to yesterday, in cents: a week sums to 11400 € and Saturday (index 5)
  // brings 4000 €, the figures the weekly reports check below.
  void with_history() {
    put_revenue(service, v.id, today - 730, today - 1,
                [](int day) { return kPattern[weekday(day)]; });
  }
  // Reads a route under /api/v1/sv with the given role's token and expects 200.
  nlohmann::json get(const std::string& path, const std::string& role = "owner") {
    const auto r = service.get("/api/v1/sv" + path, v.token(role));
    EXPECT_EQ(r.status, 200) << path << ": " << r.body;
    return r.json();
  }
  // Counts in the venue's database the shifts whose request key starts with "staffing:", the ones
  // made by approving staffing plans.
  int plan_shift_count() {
    int n = 0;
    service.with_venue(v.id, [&](store::VenueDb& db) {
      n = static_cast<int>(
          db.query_one("SELECT COUNT(*) AS n FROM shifts WHERE venue_id = :venue_id "
                       "AND request_key LIKE 'staffing:%'")
              ->integer("n"));
    });
    return n;
  }
  RoleVenue v;
  int today = 0;
};

// With a noiseless history the forecast for each of 14 days must be within 3 % plus a cent of that
// weekday's takings, and Mondays come out closed.
TEST_F(InsightApi, ForecastFollowsTheHistoryAndClosesRestDays) {
  with_history();
  const auto f = get("/ooda/predictions/demand?days=14");
  EXPECT_EQ(f["venue_id"], v.id);
  EXPECT_EQ(f["weather_available"], false);
  ASSERT_EQ(f["predictions"].size(), 14u);
  ASSERT_TRUE(f["model_accuracy"].is_number());
  EXPECT_GT(f["model_accuracy"].get<double>(), 0.95);
  double total_average = 0;
  for (std::size_t i = 0; i < 14; ++i) {
    const auto& p = f["predictions"][i];
    const int day = today + static_cast<int>(i);
    EXPECT_EQ(p["date"], format_day(day));
    // Expected euros: a Saturday is 400000 cents, so 4000.0 € within 120.01.
    const double expected = kPattern[weekday(day)] / 100.0;
    EXPECT_NEAR(p["predicted_revenue"].get<double>(), expected, 0.03 * expected + 0.01) << p;
    EXPECT_NEAR(p["historical_avg"].get<double>(), expected, 0.01) << p;
    EXPECT_EQ(p["is_closed"], expected == 0) << p;
    EXPECT_LE(p["lower_bound"].get<double>(), p["predicted_revenue"].get<double>());
    EXPECT_GE(p["upper_bound"].get<double>(), p["predicted_revenue"].get<double>());
    EXPECT_TRUE(p["confidence"].is_number());
    // The first seven days sum to one week of the pattern, 11400 €, which the seven-day total must
    // match.
    if (i < 7) total_average += expected;
  }
  // Without days the forecast covers seven days.
  EXPECT_EQ(get("/ooda/predictions/demand")["predictions"].size(), 7u);
  EXPECT_NEAR(get("/ooda/predictions/demand?days=7")["total_historical_avg"].get<double>(),
              total_average, 0.05);
  EXPECT_GE(f["recent_actuals"].size(), 10u);
}

// Without history there are no predictions and no accuracy; 0 and 29 lie outside the accepted
// range, and text, empty, negative and fractional values are refused as well, each naming "days".
TEST_F(InsightApi, ForecastWithoutHistoryIsEmptyAndDaysAreChecked) {
  const auto f = get("/ooda/predictions/demand?days=7");
  EXPECT_TRUE(f["predictions"].empty());
  EXPECT_TRUE(f["model_accuracy"].is_null());
  for (const char* bad : {"0", "29", "abc", "", "-1", "7.5"}) {
    const auto r = service.get(std::string("/api/v1/sv/ooda/predictions/demand?days=") + bad,
                               v.token("owner"));
    EXPECT_EQ(r.status, 422) << bad;
    EXPECT_NE(r.detail().find("days"), std::string::npos) << r.body;
  }
}

// Days within the last 365 bring 150 €, older ones 100 €, so every period compares 150 against
// 100: (150 - 100) / 100 = +50 %.
TEST_F(InsightApi, RevenuePeriodsCompareWithTheYearBefore) {
  // 100 € a day last year, 150 € a day this year.
  put_revenue(service, v.id, today - 800, today,
              [&](int day) { return day > today - 365 ? 15000 : 10000; });
  const auto p = get("/analytics/revenue-periods", "buchhaltung");
  // Days of this month so far, today included: on the 10th this is 10, so the month's value is
  // 1500 €.
  const int month_days = today - common::month_first_day(today) + 1;
  EXPECT_NEAR(p["month"]["value"].get<double>(), 150.0 * month_days, 0.01);
  EXPECT_NEAR(p["month"]["delta_pct"].get<double>(), 50.0, 0.05);
  for (const char* period : {"six_months", "year"}) {
    ASSERT_TRUE(p[period]["delta_pct"].is_number()) << period;
    EXPECT_GT(p[period]["delta_pct"].get<double>(), 0) << period;
  }
  // Today's 150 € counts because the history above runs through today.
  const auto stats = get("/dashboard/stats");
  EXPECT_NEAR(stats["revenue_today"].get<double>(), 150.0, 0.001);
  EXPECT_NEAR(stats["revenue_month"].get<double>(), 150.0 * month_days, 0.01);
  EXPECT_NEAR(stats["yoy_revenue_change_pct"].get<double>(), 50.0, 0.05);
}

// Without takings each period's value is 0 but its change is null, and today's figure is null
// rather than 0.
TEST_F(InsightApi, NoRevenueYetMeansNoComparisonAndNoTodayFigure) {
  const auto p = get("/analytics/revenue-periods");
  for (const char* period : {"month", "six_months", "year"}) {
    EXPECT_EQ(p[period]["value"], 0) << period;
    EXPECT_TRUE(p[period]["delta_pct"].is_null()) << period;
  }
  const auto stats = get("/dashboard/stats");
  EXPECT_TRUE(stats["revenue_today"].is_null());
  EXPECT_EQ(stats["revenue_month"], 0);
  EXPECT_TRUE(stats["yoy_revenue_change_pct"].is_null());
}

// One published shift today for two people, the bartender and the server; one open, unpublished
// shift in three days; the cook absent from tomorrow; clock-ins by the bartender on his shift and
// by the barback without any.
TEST_F(InsightApi, DaySummaryOnDutyAndOverdue) {
  const auto local = format_day(today);
  const auto shift = create_shift(service, v, local, "00:00", "23:59", "Theke", 2);
  assign(service, v, shift, v.person("bartender").id);
  assign(service, v, shift, v.person("server").id);
  publish(service, v, shift);
  create_shift(service, v, format_day(today + 3), "18:00", "23:00", "Service",
               1);  // open and unpublished
  add_absence(service, v, v.person("cook").id, "urlaub", format_day(today + 1),
              format_day(today + 4));
  add_clock_entry(service, v, v.person("bartender").id, shift, local, store::now_instant(),
                  std::nullopt, "open");
  add_clock_entry(service, v, v.person("barback").id, std::nullopt, local, store::now_instant(),
                  std::nullopt, "open");

  // Both open clock entries count as on shift, the barback's too; the unplanned-but-unpublished
  // shift counts as open and as pending.
  const auto stats = get("/dashboard/stats", "staff");
  EXPECT_EQ(stats["staff_on_shift"], 2);
  EXPECT_EQ(stats["total_staff"],
            static_cast<int>(http::roles::all.size()) - 1);  // "system" is nobody's colleague
  EXPECT_EQ(stats["open_shifts"], 1);
  EXPECT_EQ(stats["pending_shifts"], 1);
  ASSERT_EQ(stats["absences"].size(), 1u);
  EXPECT_EQ(stats["absences"][0]["staff_name"], v.person("cook").display_name);
  EXPECT_EQ(stats["absences"][0]["start_date"], format_day(today + 1));

  // Only the bartender's entry belongs to a planned shift, so exactly one entry is unplanned and
  // has no planned type.
  const auto active = get("/timeclock/active", "staff");
  EXPECT_EQ(active["active_count"], 2);
  int unplanned = 0;
  for (const auto& e : active["entries"]) {
    unplanned += e["is_unplanned"].get<bool>();
    EXPECT_EQ(e["planned_shift_type"].is_null(), e["is_unplanned"].get<bool>()) << e;
    if (!e["is_unplanned"].get<bool>()) {
      EXPECT_EQ(e["planned_shift_type"], "Theke");
    }
  }
  EXPECT_EQ(unplanned, 1);

  // The server's shift has begun (at midnight) and nobody of theirs clocked in.
  const auto overdue = get("/timeclock/no-shows", "staff");
  ASSERT_TRUE(overdue.is_array());
  // The bartender clocked in on the shift, so only the server is overdue.
  ASSERT_EQ(overdue.size(), 1u) << overdue;
  EXPECT_EQ(overdue[0]["staff_name"], v.person("server").display_name);
  EXPECT_EQ(overdue[0]["shift_type"], "Theke");
  EXPECT_EQ(overdue[0]["start_time"], "00:00");
  EXPECT_GE(overdue[0]["minutes_late"].get<int>(), 0);
}

// A generated plan covers Monday to Sunday of the coming week, staffs by the forecast, and its
// approval turns each recommended shift into one shift of the plan, at most once per day and role.
TEST_F(InsightApi, PlanGrowsWithTheForecastAndApprovalMakesShiftsOnce) {
  with_history();
  const auto r = service.post("/api/v1/sv/ooda/scheduler/generate", nlohmann::json::object(),
                              v.token("manager"));
  ASSERT_EQ(r.status, 201) << r.body;
  const auto plan = get("/ooda/scheduler/latest", "finance");
  EXPECT_EQ(plan["id"], r.json()["id"]);
  EXPECT_EQ(plan["status"], "draft");
  EXPECT_TRUE(plan["generation_time_ms"].is_number_integer());
  const auto& days = plan["daily_recommendations"];
  ASSERT_EQ(days.size(), 7u);
  int expected_shifts = 0;
  double week_cost = 0;
  std::map<int, int> headcount_by_weekday;
  for (const auto& d : days) {
    const int day = *common::parse_day(d["date"].get<std::string>());
    EXPECT_EQ(d["dow"].get<std::string>().size() >= 2, true);
    // Only Monday, the venue's rest day, is closed, and it needs nobody.
    EXPECT_EQ(d["is_closed"], weekday(day) == 0) << d;
    headcount_by_weekday[weekday(day)] = d["recommended_headcount"];
    int sum = 0;
    for (const auto& s : d["recommended_shifts"]) {
      sum += s["count"].get<int>();
      ++expected_shifts;
      EXPECT_FALSE(s["role_de"].get<std::string>().empty());
    }
    // A day's headcount is the sum of the counts of its recommended shifts.
    EXPECT_EQ(sum, d["recommended_headcount"]);
    week_cost += d["estimated_daily_cost"].get<double>();
  }
  EXPECT_EQ(weekday(*common::parse_day(days[0]["date"].get<std::string>())), 0);
  EXPECT_EQ(headcount_by_weekday[0], 0);
  EXPECT_GT(headcount_by_weekday[5],
            headcount_by_weekday[1]);  // Saturday's takings need more people
  // The weekly cost is the sum of the daily costs, within five cents.
  EXPECT_NEAR(plan["estimated_weekly_labor_cost"].get<double>(), week_cost, 0.05);

  // Regenerating archives the draft; only the new draft can be approved.
  const auto second = service.post("/api/v1/sv/ooda/scheduler/generate", nlohmann::json::object(),
                                   v.token("owner"));
  ASSERT_EQ(second.status, 201);
  const std::string old_id = plan["id"], new_id = second.json()["id"];
  // Generating again archived the first draft, so approving it is a conflict.
  EXPECT_EQ(service.patch("/api/v1/sv/ooda/scheduler/" + old_id + "/approve", {}, v.token("owner"))
                .status,
            409);
  EXPECT_EQ(service.patch("/api/v1/sv/ooda/scheduler/nope/approve", {}, v.token("owner")).status,
            404);

  const auto approved =
      service.patch("/api/v1/sv/ooda/scheduler/" + new_id + "/approve", {}, v.token("manager"));
  ASSERT_EQ(approved.status, 200) << approved.body;
  EXPECT_EQ(approved.json()["status"], "approved");
  // One shift is made per recommended shift entry, not per person counted in it.
  EXPECT_EQ(approved.json()["created_shifts"], expected_shifts);
  EXPECT_EQ(plan_shift_count(), expected_shifts);
  // A second approval of the same plan is a conflict and adds no shifts.
  EXPECT_EQ(
      service.patch("/api/v1/sv/ooda/scheduler/" + new_id + "/approve", {}, v.token("manager"))
          .status,
      409);
  EXPECT_EQ(plan_shift_count(), expected_shifts);

  // The shifts are the shift plan's drafts of next week.
  const auto week =
      service.get("/api/v1/sv/shifts?date_from=" + days[0]["date"].get<std::string>() +
                      "&date_to=" + days[6]["date"].get<std::string>(),
                  v.token("manager"));
  ASSERT_EQ(week.status, 200) << week.body;
  EXPECT_NE(week.body.find("Aus dem Personalplan"), std::string::npos);

  // A later plan of the same week approved again adds no second shift per day and role.
  const auto third = service.post("/api/v1/sv/ooda/scheduler/generate", nlohmann::json::object(),
                                  v.token("owner"));
  // A third plan of the same week is approved, yet the count stays: existing shifts of a day and
  // role are not made again.
  ASSERT_EQ(
      service
          .patch("/api/v1/sv/ooda/scheduler/" + third.json()["id"].get<std::string>() + "/approve",
                 {}, v.token("owner"))
          .status,
      200);
  EXPECT_EQ(plan_shift_count(), expected_shifts);
}

TEST_F(InsightApi, NoPlanYetReadsAsNull) {
  EXPECT_TRUE(get("/ooda/scheduler/latest").is_null());
}

// Eight finished weeks get reports, newest first, the first starting the Monday before this one;
// each sums that week of the history.
TEST_F(InsightApi, WeeklyReportsAreWrittenOnceForFinishedWeeks) {
  with_history();
  const auto first = get("/briefing", "buchhaltung");
  ASSERT_EQ(first.size(), 8u);
  const int this_monday = today - weekday(today);
  for (std::size_t i = 0; i < first.size(); ++i) {
    const auto& r = first[i];
    EXPECT_EQ(r["date_from"], format_day(this_monday - 7 * static_cast<int>(i + 1))) << r;
    EXPECT_EQ(r["is_read"], false);
    EXPECT_EQ(r["summary_line"].get<std::string>().rfind("Umsatz 11.400 €", 0), 0u) << r;
    EXPECT_NE(r["summary_line"].get<std::string>().find("Stärkster Tag: Sa 4.000 €"),
              std::string::npos)
        << r;
  }
  // Reading again, in another role, returns the same reports unchanged and still unread.
  EXPECT_EQ(get("/briefing"), first);
}

TEST_F(InsightApi, TeamMoodFromPulseAnswers) {
  // Pairs are days before today and the answer on the five-point scale; only the first answer
  // carries a comment.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    // This month: 5, 4, 4 and 3; the month before: 2 and 3.
    const std::pair<int, int> answers[] = {{0, 5}, {1, 4}, {2, 4}, {3, 3}, {40, 2}, {41, 3}};
    const char* who[] = {"bartender", "server", "cook", "staff", "bartender", "cook"};
    for (int i = 0; i < 6; ++i)
      insight::add_pulse_answer(db, v.person(who[i]).id, format_day(today - answers[i].first),
                                answers[i].second,
                                i == 0 ? std::optional<std::string>("Toller Abend") : std::nullopt);
  });
  // Scores are the means doubled: (5 + 4 + 4 + 3) / 4 = 4 gives 8.0, (2 + 3) / 2 = 2.5 gives 5.0,
  // and the trend is their five-point difference 1.5 times ten.
  const auto p = get("/pulse/analytics?months=3", "cook");
  EXPECT_EQ(p["current_score"], 8.0);   // mean 4 of 5
  EXPECT_EQ(p["previous_score"], 5.0);  // mean 2.5 of 5
  EXPECT_EQ(p["score_trend"], 15.0);    // shown as +1.5 on the five-point scale
  EXPECT_EQ(p["total_responses"], 6);
  EXPECT_EQ(p["total_staff"], static_cast<int>(http::roles::all.size()) - 1);
  ASSERT_EQ(p["smiley_distribution"].size(), 5u);
  // The distribution runs from five down, so index 1 holds the two fours.
  EXPECT_EQ(p["smiley_distribution"][1]["count"], 2);  // two fours
  EXPECT_EQ(p["recent_responses"][0]["comment"], "Toller Abend");
  EXPECT_EQ(p["recent_responses"][0]["smiley_value"], 5);
  EXPECT_EQ(p["recent_responses"][0]["staff_label"], "Person");
  // One month covers only the four recent answers; 0 and 25 months lie outside the accepted range,
  // like a non-number.
  EXPECT_EQ(get("/pulse/analytics?months=1")["total_responses"], 4);
  for (const char* bad : {"0", "25", "x"})
    EXPECT_EQ(service.get(std::string("/api/v1/sv/pulse/analytics?months=") + bad, v.token("owner"))
                  .status,
              422);
}

}  // namespace
}  // namespace quillet::test
