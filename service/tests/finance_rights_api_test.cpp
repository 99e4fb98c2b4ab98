// Who may call which finance route, as one table of roles × routes: the
// cash book, purchases, photos and the daily till are management's; the
// accounting roles read the cash book and take its exports; everyone else is
// refused.
#include <gtest/gtest.h>

#include <set>

#include "common/civil_time.hpp"
#include "finance/business_day.hpp"
#include "finance/till_store.hpp"
#include "http/router.hpp"
#include "support/finance_venue.hpp"

namespace quillet::test {
namespace {

// Management may change the cash book, settlements and the till. Readers add the two accounting
// roles, who get the read and export routes only.
const std::set<std::string> kManagement{"owner", "super_admin", "manager"};
const std::set<std::string> kReaders{"owner", "super_admin", "manager", "buchhaltung", "finance"};

// One row of the rights table: a route, how to call it, and the roles that must get a 2xx. Every
// other role must get 403.
struct RouteCase {
  const char* name;
  std::string method;
  std::string path;  // "{entry}", "{image}", "{settlement}" and "{till_day}" take a fresh record; the
                     // daily till's family is named, every other route is under /api/v1/sv
  std::set<std::string> allowed;
  // Sent as JSON unless upload is set, in which case a tiny PNG goes as an image upload and the
  // body is unused.
  nlohmann::json body = nlohmann::json::object();
  bool upload = false;
};

// Must hold one row for every route in the finance subsystem. TheTableHasARowForEveryFinanceRoute
// checks this both ways against the router.
const RouteCase kRoutes[] = {
    {"month's entries", "GET", "/kassenbuch?month=2026-03", kReaders},
    {"balance", "GET", "/kassenbuch/balance", kReaders},
    {"revenue summary", "GET", "/kassenbuch/summary?date_from=2026-03-01&date_to=2026-03-31", kReaders},
    {"daily series", "GET", "/kassenbuch/daily?date_from=2026-03-01&date_to=2026-03-31", kReaders},
    {"chain check", "GET", "/kassenbuch/verify", kReaders},
    {"DATEV text", "GET", "/kassenbuch/export/datev?from=2026-03-01&to=2026-03-31", kReaders},
    {"venue report workbook", "GET", "/reports/venue/export?period=month", kReaders},
    {"last exports", "GET", "/exports/last", kReaders},
    {"void", "POST", "/kassenbuch/{entry}/storno", kManagement, {{"reason", "Fehlbuchung"}}},
    {"correct", "POST", "/kassenbuch/{entry}/korrektur", kManagement,
     {{"reason", "Zählfehler"}, {"einnahmen_bar_cents", 1}}},
    {"month's purchases", "GET", "/purchases?month=2026-03", kReaders},
    {"add a purchase", "POST", "/purchases", kManagement,
     {{"amount_cents", 250}, {"payment_method", "cash"}, {"description", "Limetten"}}},
    {"receipt photo", "POST", "/settlements/extract-receipt", kManagement, {}, true},
    {"a stored photo", "GET", "/finance/images/{image}", kReaders},
    {"settlements of a day", "GET", "/settlements/review?business_date=2026-03-05", kManagement},
    {"settlement detail", "GET", "/settlements/{settlement}", kManagement},
    {"approve", "POST", "/settlements/{settlement}/approve", kManagement},
    {"reject", "POST", "/settlements/{settlement}/reject", kManagement, {{"reason", "Beleg fehlt"}}},
    {"closing reports", "GET", "/kassenschnitt?business_date=2026-03-05", kManagement},
    {"record a closing report", "POST", "/kassenschnitt", kManagement,
     {{"business_date", "2026-03-05"}, {"total_revenue_cents", 1000}, {"total_ec_cents", 0}, {"total_cash_cents", 1000}}},
    {"read a closing-report photo", "POST", "/settlements/extract-kassenschnitt", kManagement, {}, true},
    // Each allowed call finalises a day of its own (see send).
    {"finalise a day", "POST", "/settlements/finalize-day", kManagement},
    {"current business day", "GET", "/api/v1/tk/business-days/current", kManagement},
    {"business day of a date", "GET", "/api/v1/tk/business-days?business_date=2026-03-05", kManagement},
    {"day summary", "GET", "/api/v1/tk/business-days/{till_day}/summary", kManagement},
    // Each allowed call opens today's day anew (see send).
    {"open a day", "POST", "/api/v1/tk/business-days", kManagement, {{"starting_float_cents", 20000}}},
    {"book a till movement", "POST", "/api/v1/tk/cash-entries", kManagement,
     {{"business_day_id", "{till_day}"}, {"source_type", "payout"}, {"amount_cents", 500}}},
    {"book an external cost", "POST", "/api/v1/tk/extra-costs", kManagement,
     {{"business_day_id", "{till_day}"}, {"label", "DJ"}, {"amount_cents", 500}, {"category", "sonstiges"},
      {"paid_from", "bank"}}},
    {"close a day", "POST", "/api/v1/tk/business-days/{till_day}/close", kManagement},
};

// A prefix test: paths already under /api/ (the till family) pass unchanged, and all others go
// under /api/v1/sv.
std::string full_path(const std::string& path) { return path.rfind("/api/", 0) == 0 ? path : "/api/v1/sv" + path; }

class FinanceRights : public ApiTest {
 protected:
  void SetUp() override {
    v = make_finance_venue(service, "FIN1", 730000);
    service.with_venue(v.id, [&](store::VenueDb& db) {
      // Opens a till day on 2026-03-05 directly in the database. Without an open day, the
      // "business day of a date" row would answer 404 instead of 2xx for management.
      finance::open_till_day(db, "2026-03-05", 20000, v.person("owner").id, store::now_instant());
    });
  }

  // An open till day on a date of its own.
  std::string till_day() {
    std::string id;
    service.with_venue(v.id, [&](store::VenueDb& db) {
      const auto day = common::format_day(*common::parse_day("2025-01-01") + ++till_days);
      id = finance::open_till_day(db, day, 20000, v.person("owner").id, store::now_instant()).value();
    });
    return id;
  }

  // Every call gets fresh records. Otherwise one role's void, approval or close would leave the
  // record in a state that makes the next role fail for a reason other than its rights.
  HttpResult send(const RouteCase& c, const std::string& token) {
    std::string path = c.path;
    // 7, 12 and 10 are the lengths of "{entry}", "{settlement}" and "{till_day}".
    if (const auto at = path.find("{entry}"); at != std::string::npos)
      path.replace(at, 7, add_day_closing(service, v, "2026-03-05", 10000).id);
    if (const auto at = path.find("{image}"); at != std::string::npos) {
      // Uploads a photo as owner and turns its returned URL into the path by cutting off the
      // /api/v1/sv prefix. This replaces the whole path, and full_path adds the prefix back later.
      const auto up = upload_image(service, "/api/v1/sv/settlements/extract-receipt", v.token("owner"), tiny_png());
      const std::string url = up.json()["image_url"];
      path = url.substr(std::string("/api/v1/sv").size());
    }
    if (const auto at = path.find("{settlement}"); at != std::string::npos)
      path.replace(at, 12, add_settlement(service, v, "bartender", "2026-03-05", "submitted", 1000, 0));
    if (const auto at = path.find("{till_day}"); at != std::string::npos) path.replace(at, 10, till_day());
    auto body = c.body;
    // Bookings name their day in the body, so the placeholder there is replaced by a newly opened
    // day too.
    if (body.is_object() && body.value("business_day_id", "") == "{till_day}") body["business_day_id"] = till_day();
    // Deletes today's day before each opening, so every allowed role gets 201 instead of the 409
    // that a second opening of a date returns.
    if (c.method == "POST" && path == "/api/v1/tk/business-days")
      service.with_venue(v.id, [&](store::VenueDb& db) {
        db.exec("DELETE FROM till_business_days WHERE venue_id = :venue_id AND business_date = :day",
                {{"day", finance::business_today_text(db)}});
      });
    // Finalising needs a closing report, so each call first files a zero report for a new date
    // counted from 2026-01-01. It then finalises that date. Refused roles use up a date as well.
    if (path == "/settlements/finalize-day") {
      const auto day = common::format_day(*common::parse_day("2026-01-01") + ++finalised);
      const auto report = service.post("/api/v1/sv/kassenschnitt",
                                       {{"business_date", day}, {"total_revenue_cents", 0}, {"total_ec_cents", 0},
                                        {"total_cash_cents", 0}},
                                       v.token("owner"));
      EXPECT_EQ(report.status, 201) << report.body;
      body = {{"business_date", day}};
    }
    const std::string target = full_path(path);
    // Upload rows go as images and GETs carry no body. Everything else is sent as JSON with the
    // row's method.
    if (c.upload) return upload_image(service, target, token, tiny_png());
    if (c.method == "GET") return service.get(target, token);
    return service.send_json(c.method, target, body, token);
  }

  RoleVenue v;
  // Counters that move each finalised date and each opened till day to a date of its own. They are
  // kept across all calls of a test.
  int finalised = 0;
  int till_days = 0;
};

TEST_F(FinanceRights, EachRoleOnEachRoute) {
  for (const auto& route : kRoutes) {
    // Each call to send makes its own records, so the order of roles cannot change any result.
    for (const auto& role : http::roles::all) {
      const auto r = send(route, v.token(role));
      if (route.allowed.count(role)) {
        EXPECT_TRUE(r.status >= 200 && r.status < 300)
            << route.name << " as " << role << ": " << r.status << " " << r.body;
      } else {
        EXPECT_EQ(r.status, 403) << route.name << " as " << role << ": " << r.body;
      }
    }
    // An empty token must be refused as unauthenticated (401) before any rights check.
    EXPECT_EQ(send(route, "").status, 401) << route.name << " without a token";
  }
}

TEST_F(FinanceRights, TheTableHasARowForEveryFinanceRoute) {
  const http::Router router(service.app().routes());
  std::set<std::string> listed;
  for (const auto& route : kRoutes) {
    // The query is cut off, since routes are matched on the path alone. find returns npos when
    // there is no '?', and the whole path is kept.
    auto path = route.path.substr(0, route.path.find('?'));
    for (const char* p : {"{entry}", "{image}", "{settlement}", "{till_day}"})
      if (const auto at = path.find(p); at != std::string::npos) path.replace(at, std::string(p).size(), "x");
    const auto match = router.match(route.method, full_path(path));
    ASSERT_TRUE(match.route) << route.name << ": " << route.method << " " << path << " is no route";
    EXPECT_EQ(match.route->subsystem, "finance") << route.name;
    // Keyed by method plus the route's template, in the same form the reverse check below builds.
    listed.insert(route.method + " " + match.route_template);
  }
  // Goes the other way: any finance route added to the app without a row in kRoutes fails here.
  for (const auto& r : service.app().routes().routes()) {
    if (r.subsystem != "finance") continue;
    const std::string key = r.method + " " + http::Router::full_template(r);
    EXPECT_TRUE(listed.count(key)) << key << " has no row in finance's role × route table (kRoutes): add one";
  }
}

}  // namespace
}  // namespace quillet::test
