// Who may call which insight route, as one table of roles × routes: the
// start page's reads are everyone's; revenue, forecast, plan and reports are
// for management and accounting; generating and approving a plan is
// management's. Everyone else's day summary carries no revenue.
#include <gtest/gtest.h>

#include <set>

#include "http/router.hpp"
#include "support/insight_venue.hpp"

namespace quillet::test {
namespace {

// Roles that may generate and approve a plan. Every one of them is also in kRevenue, so management
// passes every row of the table.
const std::set<std::string> kManagement{"owner", "super_admin", "manager"};
// Roles allowed on the revenue, forecast, plan and report rows. The day-summary test also uses it
// to decide who gets revenue figures instead of nulls.
const std::set<std::string> kRevenue{"owner", "super_admin", "manager", "buchhaltung", "finance"};

// One row of the table. The path is relative to /api/v1/sv and may carry a query string and a
// {plan} segment, which send fills in.
struct RouteCase {
  const char* name;
  std::string method;
  std::string path;
  std::set<std::string> allowed;  // empty: every signed-in role
};

// The third test checks this table against the router in both directions, so any route registered
// under insight needs a row here.
const RouteCase kRoutes[] = {
    {"day summary", "GET", "/dashboard/stats", {}},
    {"on duty", "GET", "/timeclock/active", {}},
    {"overdue clock-ins", "GET", "/timeclock/no-shows", {}},
    {"team mood", "GET", "/pulse/analytics?months=1", {}},
    {"revenue periods", "GET", "/analytics/revenue-periods", kRevenue},
    {"demand forecast", "GET", "/ooda/predictions/demand?days=7", kRevenue},
    {"latest plan", "GET", "/ooda/scheduler/latest", kRevenue},
    {"weekly reports", "GET", "/briefing", kRevenue},
    {"generate a plan", "POST", "/ooda/scheduler/generate", kManagement},
    {"approve a plan", "PATCH", "/ooda/scheduler/{plan}/approve", kManagement},
};

class InsightRights : public ApiTest {
 protected:
  void SetUp() override {
    v = make_insight_venue(service, "INS1", 700000);
    // Seeds revenue from 120 days before the venue's today up to today. Each value is 100000 plus
    // 10000 per step of day % 7, so it lies between 100000 and 160000. This gives revenue roles a
    // positive revenue_month.
    const int today = venue_today(service, v.id);
    put_revenue(service, v.id, today - 120, today,
                [](int day) { return 100000 + (day % 7) * 10000; });
  }

  // Each approval needs a draft of its own.
  std::string fresh_draft() {
    // Runs as owner, who is in kManagement, so 201 is expected. On any other status the failure
    // shows the body, and value returns "" when the reply has no id.
    const auto r = service.post("/api/v1/sv/ooda/scheduler/generate", nlohmann::json::object(),
                                v.token("owner"));
    EXPECT_EQ(r.status, 201) << r.body;
    return r.json().value("id", "");
  }

  HttpResult send(const RouteCase& c, const std::string& token) {
    std::string path = c.path;
    // Replaces the six-character "{plan}" with a new draft's id. Every role's call on the approve
    // row therefore gets a plan of its own, and so does the token-less call.
    if (const auto at = path.find("{plan}"); at != std::string::npos)
      path.replace(at, 6, fresh_draft());
    const std::string target = "/api/v1/sv" + path;
    if (c.method == "GET") return service.get(target, token);
    // Every method other than GET is sent with an empty JSON object as its body.
    return service.send_json(c.method, target, nlohmann::json::object(), token);
  }

  RoleVenue v;
};

TEST_F(InsightRights, EachRoleOnEachRoute) {
  for (const auto& route : kRoutes) {
    for (const auto& role : http::roles::all) {
      // An empty allowed set opens the row to every role in http::roles::all.
      const bool allowed = route.allowed.empty() || route.allowed.count(role) > 0;
      const auto r = send(route, v.token(role));
      if (allowed) {
        EXPECT_TRUE(r.status >= 200 && r.status < 300)
            << route.name << " as " << role << ": " << r.status << " " << r.body;
      } else {
        // A role outside the set must get exactly 403, not 401 or 404, so the test tells "signed
        // in but not permitted" apart from a missing route.
        EXPECT_EQ(r.status, 403) << route.name << " as " << role << ": " << r.body;
      }
    }
    // An empty token must give 401 on every row, including the rows open to all roles.
    EXPECT_EQ(send(route, "").status, 401) << route.name << " without a token";
  }
}

TEST_F(InsightRights, RevenueInTheDaySummaryOnlyForManagementAndAccounting) {
  for (const auto& role : http::roles::all) {
    const auto stats = service.get("/api/v1/sv/dashboard/stats", v.token(role)).json();
    for (const char* field :
         {"revenue_today", "revenue_week", "revenue_month", "yoy_revenue_change_pct"}) {
      // Every role gets all four keys. Roles outside kRevenue see them as null rather than absent.
      ASSERT_TRUE(stats.contains(field)) << field;
      if (!kRevenue.count(role)) {
        EXPECT_TRUE(stats[field].is_null()) << role << " sees " << field;
      }
    }
    if (kRevenue.count(role)) {
      // A revenue role's month figure comes from the revenue seeded in SetUp, so it must be above
      // zero.
      EXPECT_GT(stats["revenue_month"].get<double>(), 0) << role;
    }
  }
}

// The table lists every route insight registers.
TEST_F(InsightRights, TheTableHasARowForEveryInsightRoute) {
  const http::Router router(service.app().routes());
  std::set<std::string> listed;
  for (const auto& route : kRoutes) {
    // Drops the query string. When there is no '?', find returns npos and substr keeps the whole
    // path.
    auto path = route.path.substr(0, route.path.find('?'));
    // Any segment matches the plan placeholder, so "x" stands in for an id without creating a
    // draft.
    if (const auto at = path.find("{plan}"); at != std::string::npos) path.replace(at, 6, "x");
    const auto match = router.match(route.method, "/api/v1/sv" + path);
    ASSERT_TRUE(match.route) << route.name << ": " << route.method << " " << path << " is no route";
    EXPECT_EQ(match.route->subsystem, "insight") << route.name;
    // The key is "METHOD template", the same form the loop below builds from the registered
    // routes.
    listed.insert(route.method + " " + match.route_template);
  }
  // The reverse direction: every registered route of the insight subsystem must have been matched
  // by some row.
  for (const auto& r : service.app().routes().routes()) {
    if (r.subsystem != "insight") continue;
    const std::string key = r.method + " " + http::Router::full_template(r);
    EXPECT_TRUE(listed.count(key))
        << key << " has no row in insight's role × route table (kRoutes): add one";
  }
}

}  // namespace
}  // namespace quillet::test
