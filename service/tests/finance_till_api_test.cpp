// The daily till: a business day from opening to closing, the figures the
// service derives for it, repeated and parallel openings and closings, and
// the input it refuses.
#include <gtest/gtest.h>

#include <thread>

#include "app/demo_seeders.hpp"
#include "common/civil_time.hpp"
#include "finance/business_day.hpp"
#include "support/finance_venue.hpp"
#include "team/clock_store.hpp"

namespace quillet::test {
namespace {

// Every request goes under /api/v1/tk with the manager's token.
class Till : public ApiTest {
 protected:
  void SetUp() override { v = make_finance_venue(service, "TK01", 750000); }
  HttpResult get(const std::string& path) { return service.get("/api/v1/tk" + path, v.token("manager")); }
  HttpResult post(const std::string& path, const nlohmann::json& body) {
    return service.post("/api/v1/tk" + path, body, v.token("manager"));
  }
  // The business date as the server sees it, computed from the venue's database. The day changes
  // at 06:00 venue time, as the last test shows.
  std::string today() {
    std::string day;
    service.with_venue(v.id, [&](store::VenueDb& db) { day = finance::business_today_text(db); });
    return day;
  }
  // Returns "" when the response carries no id. The 201 check is non-fatal.
  std::string open(std::int64_t starting_float = 20000) {
    const auto r = post("/business-days", {{"starting_float_cents", starting_float}});
    EXPECT_EQ(r.status, 201) << r.body;
    return r.json().value("id", "");
  }
  nlohmann::json summary(const std::string& id) {
    const auto r = get("/business-days/" + id + "/summary");
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json();
  }
  // Counts the rows directly, so a refused opening can be shown to have written nothing.
  std::int64_t day_rows() {
    std::int64_t n = 0;
    service.with_venue(v.id, [&](store::VenueDb& db) {
      n = db.query_one("SELECT COUNT(*) AS n FROM till_business_days WHERE venue_id = :venue_id")->integer("n");
    });
    return n;
  }
  RoleVenue v;
};

TEST_F(Till, ADayRunsFromOpeningThroughBookingsToItsClosing) {
  const auto current = get("/business-days/current");
  ASSERT_EQ(current.status, 200) << current.body;
  EXPECT_EQ(current.json()["business_date"], today());
  // Before opening, the current day is still answered with 200, its date and a null id. The lookup
  // by date gives 404.
  EXPECT_TRUE(current.json()["id"].is_null()) << "not opened yet";
  EXPECT_EQ(get("/business-days?business_date=" + today()).status, 404);

  const auto id = open(20000);
  EXPECT_EQ(get("/business-days/current").json()["id"], id);
  const auto by_date = get("/business-days?business_date=" + today()).json();
  EXPECT_EQ(by_date, (nlohmann::json{{"id", id}, {"business_date", today()}, {"status", "open"}}));

  for (const auto& body : {
           // 15000 of cash sales, a 2000 payout booked as a cost, and a 1000 payout that is not a
           // cost.
           nlohmann::json{{"source_type", "bar_cash"}, {"amount_cents", 15000}},
           nlohmann::json{{"source_type", "payout"}, {"amount_cents", 2000}, {"note", "Zitronen"},
                          {"counts_as_cost", true}, {"cost_category", "wareneinkauf_extern"}},
           nlohmann::json{{"source_type", "payout"}, {"amount_cents", 1000}},
       }) {
    auto b = body;
    b["business_day_id"] = id;
    const auto r = post("/cash-entries", b);
    EXPECT_EQ(r.status, 201) << r.body;
  }
  // The 5000 paid privately is a cost but never touches the drawer. The 700 paid from the till is
  // both a cost and a payout.
  for (const auto& [label, cents, paid_from] : {std::tuple{"DJ Freitag", 5000, "privat"},
                                                std::tuple{"Zeitungsbote", 700, "kasse"}}) {
    const auto r = post("/extra-costs", {{"business_day_id", id}, {"label", label}, {"amount_cents", cents},
                                         {"category", "sonstiges"}, {"paid_from", paid_from}});
    EXPECT_EQ(r.status, 201) << r.body;
  }

  const auto s = summary(id);
  const auto& k = s["kassensturz"];
  EXPECT_EQ(s["status"], "open");
  EXPECT_EQ(k["starting_float_cents"], 20000);
  EXPECT_EQ(k["cash_sales_gross_cents"], 15000) << "no closing report: the bar-cash bookings";
  EXPECT_EQ(k["cash_split_source"], "fallback_declared");
  // 2000 + 1000 + 700 = 3700. The privately paid 5000 does not leave the drawer.
  EXPECT_EQ(k["payouts_cents"], 2000 + 1000 + 700) << "withdrawals and costs paid from the till";
  // The float, plus cash sales, minus payouts: 20000 + 15000 − 3700 = 31300.
  EXPECT_EQ(k["expected_drawer_cents"], 20000 + 15000 - 3700);
  EXPECT_EQ(k["declared_source"], "declarations");
  EXPECT_EQ(k["discrepancy_cents"], 0);
  const auto& g = s["tagesgewinn"];
  EXPECT_EQ(g["revenue_gross_cents"], 15000);
  // 2000 + 5000 + 700 = 7700, so three cost items. The 1000 payout is a withdrawal, not a cost.
  EXPECT_EQ(g["extra_costs_total_cents"], 2000 + 5000 + 700) << "the withdrawal not booked as a cost is none";
  EXPECT_EQ(g["extra_costs"].size(), 3u);
  // Gross profit is 15000 − 7700 = 7300. The net figure stays null while VAT is unconfigured.
  EXPECT_EQ(g["tagesgewinn_gross_cents"], 15000 - 7700);
  EXPECT_TRUE(g["tagesgewinn_cents"].is_null());
  EXPECT_EQ(g["vat_status"], "unconfigured");

  // Counting 30800 against the expected 31300 leaves the drawer 500 short.
  const auto closed = post("/business-days/" + id + "/close", {{"counted_drawer_cents", 30800}});
  ASSERT_EQ(closed.status, 200) << closed.body;
  const auto after = summary(id);
  EXPECT_EQ(after["status"], "closed");
  // After closing, the counted drawer becomes the declared cash. The declarations are still
  // reported separately.
  EXPECT_EQ(after["kassensturz"]["declared_source"], "counted_drawer");
  EXPECT_EQ(after["kassensturz"]["declared_cash_cents"], 30800);
  EXPECT_EQ(after["kassensturz"]["declarations_cash_cents"], 15000);
  // The discrepancy is counted minus expected: 30800 − 31300 = −500.
  EXPECT_EQ(after["kassensturz"]["discrepancy_cents"], 30800 - 31300);

  // Repeating either step is refused and changes nothing.
  const auto again = post("/business-days/" + id + "/close", {{"counted_drawer_cents", 31300}});
  EXPECT_EQ(again.status, 409);
  EXPECT_NE(again.json()["detail"].get<std::string>().find("bereits abgeschlossen"), std::string::npos);
  // The business date already has its day, even though it is closed, so a new opening is refused
  // too.
  EXPECT_EQ(post("/business-days", {{"starting_float_cents", 10000}}).status, 409);
  EXPECT_EQ(summary(id), after);
  EXPECT_EQ(day_rows(), 1);
  // A booking into a closed day is refused as a bad business_day_id, not as a conflict.
  const auto late = post("/cash-entries", {{"business_day_id", id}, {"source_type", "payout"}, {"amount_cents", 1}});
  EXPECT_EQ(late.status, 422) << "a closed day takes no bookings";
  EXPECT_NE(late.body.find("business_day_id"), std::string::npos) << late.body;
  EXPECT_EQ(summary(id), after);
}

TEST_F(Till, OpeningTwiceIsRefusedAndTheFirstDayStaysAsItWas) {
  const auto id = open(20000);
  const auto again = post("/business-days", {{"starting_float_cents", 99999}});
  EXPECT_EQ(again.status, 409);
  EXPECT_NE(again.json()["detail"].get<std::string>().find("bereits geöffnet"), std::string::npos) << again.body;
  EXPECT_EQ(summary(id)["kassensturz"]["starting_float_cents"], 20000);
  EXPECT_EQ(day_rows(), 1);
}

// Three rounds of racing two openers and then two closers of the same day.
TEST_F(Till, ParallelOpeningsMakeOneDayAndParallelClosingsCloseItOnce) {
  for (int round = 0; round < 3; ++round) {
    // Clears the venue's days, so both threads race to open a fresh one.
    service.with_venue(v.id, [&](store::VenueDb& db) { db.exec("DELETE FROM till_business_days WHERE venue_id = :venue_id"); });
    int opened[2] = {0, 0};
    std::thread a([&] { opened[0] = post("/business-days", {{"starting_float_cents", 100}}).status; });
    std::thread b([&] { opened[1] = post("/business-days", {{"starting_float_cents", 200}}).status; });
    a.join();
    b.join();
    // 201 < 409, so min and max together prove that exactly one thread got each status, whichever
    // ran first.
    EXPECT_EQ(std::min(opened[0], opened[1]), 201);
    EXPECT_EQ(std::max(opened[0], opened[1]), 409);
    EXPECT_EQ(day_rows(), 1);

    const std::string id = get("/business-days/current").json()["id"];
    int closed[2] = {0, 0};
    // The threads write distinct array slots and are joined before the slots are read.
    std::thread c([&] { closed[0] = post("/business-days/" + id + "/close", {{"counted_drawer_cents", 1}}).status; });
    std::thread d([&] { closed[1] = post("/business-days/" + id + "/close", {{"counted_drawer_cents", 2}}).status; });
    c.join();
    d.join();
    EXPECT_EQ(std::min(closed[0], closed[1]), 200);
    EXPECT_EQ(std::max(closed[0], closed[1]), 409);
  }
}

TEST_F(Till, BookingsWithoutWhatTheyNeedAreRefusedNamingTheField) {
  const auto id = open();
  const nlohmann::json entry{{"business_day_id", id}, {"source_type", "payout"}, {"amount_cents", 500}};
  const nlohmann::json cost{{"business_day_id", id}, {"label", "DJ"}, {"amount_cents", 500},
                            {"category", "sonstiges"}, {"paid_from", "bank"}};
  struct Case {
    std::string path;
    nlohmann::json base;
    nlohmann::json change;
    const char* field;
  };
  // Each case changes the valid base body in one way and must get 422 naming the field.
  const Case cases[] = {
      {"/cash-entries", entry, {{"amount_cents", 0}}, "amount_cents"},
      {"/cash-entries", entry, {{"amount_cents", -500}}, "amount_cents"},
      {"/cash-entries", entry, {{"amount_cents", "5,00"}}, "amount_cents"},
      {"/cash-entries", entry, {{"source_type", "extern"}}, "source_type"},
      {"/cash-entries", entry, {{"counts_as_cost", true}, {"cost_category", "bier"}}, "cost_category"},
      {"/cash-entries", entry, {{"counts_as_cost", true}}, "cost_category"},
      {"/cash-entries", entry, {{"source_type", "bar_cash"}, {"counts_as_cost", true}, {"cost_category", "sonstiges"}},
       "counts_as_cost"},
      {"/cash-entries", entry, {{"cost_category", "sonstiges"}}, "cost_category"},
      {"/cash-entries", entry, {{"business_day_id", nullptr}}, "business_day_id"},
      {"/extra-costs", cost, {{"amount_cents", 0}}, "amount_cents"},
      {"/extra-costs", cost, {{"label", "   "}}, "label"},
      {"/extra-costs", cost, {{"label", nullptr}}, "label"},
      {"/extra-costs", cost, {{"category", "getraenke"}}, "category"},
      {"/extra-costs", cost, {{"paid_from", "karte"}}, "paid_from"},
      {"/business-days", {{"starting_float_cents", 100}}, {{"starting_float_cents", -1}}, "starting_float_cents"},
      {"/business-days/" + id + "/close", nlohmann::json::object(), {{"counted_drawer_cents", -5}},
       "counted_drawer_cents"},
  };
  for (const auto& c : cases) {
    auto body = c.base;
    // A JSON merge patch deletes a key whose patch value is null. So {"label": nullptr} tests a
    // missing label rather than a null one.
    body.merge_patch(c.change);
    // Puts the id back as an explicit null after merge_patch has removed it, so this case sends
    // null rather than leaving the key out.
    if (c.change.contains("business_day_id")) body["business_day_id"] = nullptr;
    const auto r = post(c.path, body);
    EXPECT_EQ(r.status, 422) << c.path << " " << body.dump() << ": " << r.body;
    EXPECT_NE(r.body.find(c.field), std::string::npos) << c.path << " " << body.dump() << ": " << r.body;
  }
  // None of the refused calls may have booked anything or closed the day.
  const auto s = summary(id);
  EXPECT_EQ(s["kassensturz"]["payouts_cents"], 0);
  EXPECT_EQ(s["tagesgewinn"]["extra_costs"].size(), 0u);
  EXPECT_EQ(s["status"], "open");

  auto unknown = entry;
  // A well-formed id that matches no day gives 404, not 422.
  unknown["business_day_id"] = "0123456789abcdef0123456789abcdef";
  EXPECT_EQ(post("/cash-entries", unknown).status, 404);
  EXPECT_EQ(get("/business-days/0123456789abcdef0123456789abcdef/summary").status, 404);
  // Month 13 is no date, so the lookup by date is refused as input.
  EXPECT_EQ(get("/business-days?business_date=2026-13-01").status, 422);
}

TEST_F(Till, TheSummaryTakesTheRegisterDeclarationsAndWorkedHoursOfItsBusinessDate) {
  const auto id = open(10000);
  const auto day = today();
  // Staff declared 40,00 € cash (the draft and the rejected one declare nothing), the till took 5,00 €.
  add_settlement(service, v, "bartender", day, "submitted", 3000, 2000);
  add_settlement(service, v, "server", day, "approved", 1000, 0);
  add_settlement(service, v, "staff", day, "draft", 7777, 0);
  add_settlement(service, v, "cook", day, "rejected", 8888, 0);
  ASSERT_EQ(post("/cash-entries", {{"business_day_id", id}, {"source_type", "bar_cash"}, {"amount_cents", 500}}).status,
            201);
  // Four hours at 15,00 € and two at the minimum wage; the salaried member costs the day nothing.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    db.exec("UPDATE staff SET hourly_rate_cents = 1500 WHERE venue_id = :venue_id AND id = :id",
            {{"id", v.person("bartender").id}});
    // The salaried manager and the server, who has neither rate nor salary, are set up to test the
    // two ways staff cost is worked out.
    db.exec("UPDATE staff SET hourly_rate_cents = NULL, monthly_salary_cents = 300000 WHERE venue_id = :venue_id "
            "AND id = :id",
            {{"id", v.person("manager").id}});
    db.exec("UPDATE staff SET hourly_rate_cents = NULL, monthly_salary_cents = NULL WHERE venue_id = :venue_id "
            "AND id = :id",
            {{"id", v.person("server").id}});
    for (const auto& [role, hours] : {std::pair{"bartender", 4}, std::pair{"server", 2}, std::pair{"manager", 8}}) {
      team::ClockEntry e;
      e.id = store::new_id();
      e.staff_id = v.person(role).id;
      e.work_date = day;
      e.clock_in = day + "T10:00:00Z";
      // Builds "T14", "T12" and "T18" by prefixing "T1" to the hour count, which works only for
      // counts from 0 to 9.
      e.clock_out = day + "T1" + std::to_string(hours) + ":00:00Z";
      e.status = "completed";
      team::insert_entry(db, e);
    }
  });
  auto s = summary(id);
  EXPECT_EQ(s["kassensturz"]["cash_split_source"], "fallback_declared");
  EXPECT_EQ(s["kassensturz"]["cash_sales_gross_cents"], 4500);
  EXPECT_EQ(s["tagesgewinn"]["revenue_gross_cents"], 4500 + 2000) << "declared cash and card";
  // The bartender costs 4 × 1500 and the server, with no rate, 2 × 1390. The salaried manager adds
  // nothing, giving 6000 + 2780 = 8780.
  EXPECT_EQ(s["tagesgewinn"]["staff_cost_cents"], 4 * 1500 + 2 * 1390);

  // The register's closing report decides cash and revenue once it exists.
  const auto report = service.post("/api/v1/sv/kassenschnitt",
                                   {{"business_date", day}, {"total_revenue_cents", 9000}, {"total_ec_cents", 4000},
                                    {"total_cash_cents", 5000}},
                                   v.token("owner"));
  ASSERT_EQ(report.status, 201) << report.body;
  s = summary(id);
  EXPECT_EQ(s["kassensturz"]["cash_split_source"], "kassenschnitt");
  EXPECT_EQ(s["kassensturz"]["cash_sales_gross_cents"], 5000);
  // The float plus the report's cash, with no payouts: 10000 + 5000 = 15000.
  EXPECT_EQ(s["kassensturz"]["expected_drawer_cents"], 15000);
  // The float plus the declared 4000 and the till's 500 gives 14500, and 14500 − 15000 = −500.
  EXPECT_EQ(s["kassensturz"]["declared_cash_cents"], 14500);
  EXPECT_EQ(s["kassensturz"]["discrepancy_cents"], -500) << "declared 5,00 € less than the register took";
  EXPECT_EQ(s["tagesgewinn"]["revenue_gross_cents"], 9000);
}

TEST_F(ApiTest, TheDemoTillHasALivedInWeek) {
  // Seeds the demo venue with kDemoToday as its current date. The owner then signs in with the
  // venue code and that member's PIN.
  const auto demo = app::create_seeded_demo_venue(service.db(), service.app().auth().pins(), kDemoToday);
  const auto token = service.sign_in("DEMO", demo.member("owner").pin);
  std::vector<std::string> ids;
  service.with_venue(demo.venue_id, [&](store::VenueDb& db) {
    // Ordered by date, so the last id is today's day.
    for (const auto& r : db.query("SELECT id FROM till_business_days WHERE venue_id = :venue_id ORDER BY business_date"))
      ids.push_back(r.str("id"));
  });
  // Seven days: six earlier days closed with a counted drawer, and today still open on its
  // declarations.
  ASSERT_EQ(ids.size(), 7u);
  std::vector<std::int64_t> differences;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto s = service.get("/api/v1/tk/business-days/" + ids[i] + "/summary", token).json();
    const bool today = i + 1 == ids.size();
    if (today) EXPECT_EQ(s["business_date"], kDemoToday);
    EXPECT_EQ(s["status"], today ? "open" : "closed");
    EXPECT_EQ(s["kassensturz"]["declared_source"], today ? "declarations" : "counted_drawer");
    EXPECT_GT(s["tagesgewinn"]["revenue_gross_cents"].get<std::int64_t>(), 0) << s.dump();
    if (!today) differences.push_back(s["kassensturz"]["discrepancy_cents"]);
  }
  // The six closed days' discrepancies in date order. Today's open day is left out.
  EXPECT_EQ(differences, (std::vector<std::int64_t>{0, -350, 120, 0, -80, -1250}));
}

TEST(TillBusinessDay, TheDayChangesAtSixOnTheVenuesClock) {
  // 2026-03-11 in winter (UTC+1) and 2026-07-15 in summer (UTC+2), Berlin.
  const auto zone = common::VenueZone::named("Europe/Berlin");
  struct Case {
    const char* utc;
    const char* business_date;
  };
  // 04:59Z in March is 05:59 in Berlin and still the day before. 05:00Z is 06:00, the new day. In
  // summer, 03:59Z is 05:59. The last case crosses into the previous year.
  const Case cases[] = {
      {"2026-03-11T04:59:00Z", "2026-03-10"}, {"2026-03-11T05:00:00Z", "2026-03-11"},
      {"2026-07-15T03:59:00Z", "2026-07-14"}, {"2026-07-15T04:00:00Z", "2026-07-15"},
      {"2026-03-11T22:30:00Z", "2026-03-11"}, {"2026-01-01T04:59:00Z", "2025-12-31"},
  };
  for (const auto& c : cases) {
    const auto local = zone.to_local(*common::parse_instant(c.utc));
    // Passes minutes since the start of day 0 (day × 1440 + minute), widened to 64 bits before
    // multiplying.
    EXPECT_EQ(common::format_day(finance::business_day_of(std::int64_t{local.day} * 1440 + local.minute)),
              c.business_date)
        << c.utc;
  }
}

}  // namespace
}  // namespace quillet::test
