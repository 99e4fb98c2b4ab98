// The payroll evaluation's figures for an hourly, a salaried and a minijob
// member, night work included, and the minijob limit on both sides of
// 2026-01-01; the pay configuration confirms only what exists.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"
#include "team/payroll_rules.hpp"

namespace quillet::test {
namespace {

// Fixture with three members paid differently (hourly, monthly salary, minijob) and their clock
// entries for December 2025 and January 2026.
class Payroll : public ApiTest {
 protected:
  // The hourly rate is given as a string with a decimal comma and the minijob rate as a JSON
  // number; both forms are expected to be accepted.
  void SetUp() override {
    v = make_team_venue(service, "PAY1", 200000);
    hourly = v.person("server").id;
    salaried = v.person("manager").id;
    minijob = v.person("bartender").id;
    set(hourly, {{"hourly_rate", "15,00"}, {"employment_type", "teilzeit"}, {"arbeitsbereich", "Service"}});
    set(minijob, {{"hourly_rate", 13.9}, {"employment_type", "minijob"}});
    ASSERT_EQ(service.patch("/api/v1/sv/payroll/config/" + salaried, {{"monthly_salary", 3200}, {"confirm_rate", true}},
                            v.token("owner")).status, 200);
    // December 2025 (UTC+1): a day shift of 8 h with 30 min break, and a
    // night shift 22:00–02:00 local that ends on the next day.
    add_clock_entry(service, v, hourly, std::nullopt, "2025-12-05", "2025-12-05T09:00:00Z", "2025-12-05T17:00:00Z", "approved", 30);
    // 21:00–01:00 UTC is 22:00–02:00 local, 4 h of night work that crosses midnight into the next
    // calendar day.
    add_clock_entry(service, v, hourly, std::nullopt, "2025-12-06", "2025-12-06T21:00:00Z", "2025-12-07T01:00:00Z", "approved");
    // Waiting entries are not released time.
    add_clock_entry(service, v, hourly, std::nullopt, "2025-12-08", "2025-12-08T09:00:00Z", "2025-12-08T17:00:00Z", "completed");
    // The salaried member's 8 h count as hours but do not change pay, which stays the monthly
    // salary.
    add_clock_entry(service, v, salaried, std::nullopt, "2025-12-05", "2025-12-05T08:00:00Z", "2025-12-05T16:00:00Z", "approved");
    // The same 42 minijob hours in December and in January: 583.80 €.
    for (const char* month : {"2025-12", "2026-01"})
      for (int d = 10; d < 16; ++d) {
        const std::string day = std::string(month) + "-" + std::to_string(d);
        add_clock_entry(service, v, minijob, std::nullopt, day, day + "T09:00:00Z", day + "T16:00:00Z", "approved");
      }
  }
  // ASSERT inside a void helper only leaves the helper; the calling test keeps running after a
  // failed update.
  void set(const std::string& id, const nlohmann::json& fields) {
    ASSERT_EQ(service.patch("/api/v1/sv/owner/staff/" + id, fields, v.token("owner")).status, 200);
  }
  // Finds a member's row by staff id; if there is none it records a failure and returns one shared
  // empty JSON value instead of a row.
  static const nlohmann::json& row(const nlohmann::json& rows, const std::string& id) {
    for (const auto& r : rows)
      if (r["staff_id"] == id) return r;
    static const nlohmann::json none;
    ADD_FAILURE() << "no row for " << id;
    return none;
  }
  TeamVenue v;
  std::string hourly, salaried, minijob;
};

TEST_F(Payroll, FiguresPerMemberAndTotals) {
  // A published shift nobody clocked counts as planned: 18:00–23:00, 30 min break.
  const auto shift = create_shift(service, v, "2025-12-20", "18:00", "23:00");
  assign(service, v, shift, hourly);
  publish(service, v, shift);

  auto r = service.get("/api/v1/sv/lohnauswertung?month=2025-12", v.token("buchhaltung"));
  ASSERT_EQ(r.status, 200) << r.body;
  const auto ev = r.json();
  const auto& h = row(ev["by_staff"], hourly);
  // 8 h less the 30 min break is 7.5 h, plus 4 h of night work; the waiting entry of 08.12. adds
  // nothing.
  EXPECT_DOUBLE_EQ(h["clock_hours"].get<double>(), 11.5);  // 7.5 + 4 at night
  EXPECT_DOUBLE_EQ(h["planned_hours"].get<double>(), 4.5);
  EXPECT_EQ(h["hours_planned"], true);
  // 11.5 clocked plus 4.5 planned is 16 h, from two clocked entries and one planned shift, so 16 ×
  // 15 € = 240 €.
  EXPECT_DOUBLE_EQ(h["hours"].get<double>(), 16.0);
  EXPECT_EQ(h["shifts"], 3);
  EXPECT_DOUBLE_EQ(h["gross_pay"].get<double>(), 240.0);
  EXPECT_DOUBLE_EQ(h["hourly_rate"].get<double>(), 15.0);
  EXPECT_EQ(h["rate_is_default"], false);
  EXPECT_EQ(h["employment_type"], "teilzeit");
  EXPECT_EQ(h["bereich"], "Service");

  const auto& s = row(ev["by_staff"], salaried);
  EXPECT_DOUBLE_EQ(s["gross_pay"].get<double>(), 3200.0);
  EXPECT_DOUBLE_EQ(s["monthly_salary"].get<double>(), 3200.0);
  EXPECT_DOUBLE_EQ(s["hours"].get<double>(), 8.0);

  const auto& m = row(ev["by_staff"], minijob);
  EXPECT_DOUBLE_EQ(m["gross_pay"].get<double>(), 583.8);
  EXPECT_EQ(m["minijob_warning"], true);  // above 556 €
  EXPECT_DOUBLE_EQ(ev["minijob_limit_eur"].get<double>(), 556.0);

  // 240 + 3200 + 583.80 = 4023.80 €, and 16 + 8 + 42 = 66 h.
  EXPECT_DOUBLE_EQ(ev["total_cost_eur"].get<double>(), 4023.8);
  EXPECT_DOUBLE_EQ(ev["total_hours"].get<double>(), 66.0);
  EXPECT_EQ(ev["total_staff"], ev["by_staff"].size());

  // The summary answers the same rows.
  auto summary = service.get("/api/v1/sv/payroll/summary?month=12&year=2025", v.token("owner"));
  ASSERT_EQ(summary.status, 200) << summary.body;
  // The summary takes month and year as separate parameters but must answer exactly the same rows.
  EXPECT_EQ(summary.json(), ev["by_staff"]);
}

TEST_F(Payroll, TheMinijobLimitIsDated) {
  auto jan = service.get("/api/v1/sv/lohnauswertung?month=2026-01", v.token("owner")).json();
  // The same 583.80 € stays under the higher January limit, so the warning turns off.
  EXPECT_DOUBLE_EQ(jan["minijob_limit_eur"].get<double>(), 603.0);
  const auto& m = row(jan["by_staff"], minijob);
  EXPECT_DOUBLE_EQ(m["gross_pay"].get<double>(), 583.8);
  EXPECT_EQ(m["minijob_warning"], false);  // below 603 €

  struct Case {
    const char* day;
    std::int64_t limit;
  };
  // Limits are in cents and switch on 2026-01-01 itself; a later date keeps the newer limit.
  for (const Case c : {Case{"2025-12-31", 55600}, Case{"2026-01-01", 60300}, Case{"2027-06-01", 60300}})
    EXPECT_EQ(team::minijob_limit_cents(c.day), c.limit) << c.day;
  // Exactly at the limit is not above it.
  EXPECT_FALSE(team::pay_for({0, std::nullopt, 55600, "minijob", "2025-12-01"}).minijob_warning);
  // One cent above the December limit is enough for the warning.
  EXPECT_TRUE(team::pay_for({0, std::nullopt, 55601, "minijob", "2025-12-01"}).minijob_warning);
}

TEST_F(Payroll, AMemberWithoutRateIsPaidTheMinimumWageMarkedAsDefault) {
  const auto& staff = v.person("staff").id;
  add_clock_entry(service, v, staff, std::nullopt, "2026-01-05", "2026-01-05T09:00:00Z", "2026-01-05T19:00:00Z", "approved");
  const auto ev = service.get("/api/v1/sv/lohnauswertung?month=2026-01", v.token("owner")).json();
  const auto& r = row(ev["by_staff"], staff);
  EXPECT_EQ(r["rate_is_default"], true);
  // Ten hours with no rate set give 139 €, that is 13.90 € an hour, and the row is marked as using
  // the default.
  EXPECT_DOUBLE_EQ(r["gross_pay"].get<double>(), 139.0);
}

TEST_F(Payroll, ConfirmingNeedsARateOrASalary) {
  const auto& staff = v.person("staff").id;
  auto empty = service.patch("/api/v1/sv/payroll/config/" + staff, {{"confirm_rate", true}}, v.token("manager"));
  // Confirming with neither rate nor salary is refused, and the error names confirm_rate.
  EXPECT_EQ(empty.status, 422) << empty.body;
  EXPECT_NE(empty.body.find("confirm_rate"), std::string::npos);
  set(staff, {{"hourly_rate", "13,90"}});
  auto ok = service.patch("/api/v1/sv/payroll/config/" + staff, {{"confirm_rate", true}}, v.token("manager"));
  ASSERT_EQ(ok.status, 200) << ok.body;
  EXPECT_EQ(ok.json()["rate_confirmed"], true);
  // A changed rate waits for its confirmation again.
  set(staff, {{"hourly_rate", "14,50"}});
  // The profile shows the reset after the rate changed from 13,90 to 14,50.
  EXPECT_EQ(service.get("/api/v1/sv/staff/" + staff + "/profile", v.token("owner")).json()["rate_confirmed"], false);
  // A manager's pay is the owner's business.
  EXPECT_EQ(service.patch("/api/v1/sv/payroll/config/" + salaried, {{"monthly_salary", 9000}}, v.token("manager")).status, 403);
  // A month number beyond 12 is refused with 422.
  EXPECT_EQ(service.get("/api/v1/sv/lohnauswertung?month=2026-13", v.token("owner")).status, 422);
}

}  // namespace
}  // namespace quillet::test
