// Who may call which route of sign-in (auth) and of the venue and its
// members (venue), as one table of roles × routes; and that every subsystem
// registering routes has such a table, with a row for each of its routes.
#include <gtest/gtest.h>

#include <set>

#include "http/router.hpp"
#include "support/role_venue.hpp"

namespace quillet::test {
namespace {

// The subsystems whose rights tables exist, and where. A new subsystem adds
// tests/<subsystem>_rights_api_test.cpp (team_rights_api_test.cpp is the
// model: a row per route, a test that every route of the subsystem has one)
// and its name here.
const std::map<std::string, std::string> kRightsTables{
    {"auth", "core_rights_api_test.cpp"},
    {"venue", "core_rights_api_test.cpp"},
    {"team", "team_rights_api_test.cpp"},
    {"notifications", "notifications_rights_api_test.cpp"},
    {"guests", "guests_rights_api_test.cpp"},
    {"insight", "insight_rights_api_test.cpp"},
    {"finance", "finance_rights_api_test.cpp"},
    {"stock", "stock_rights_api_test.cpp"},
};

struct Call {
  std::string method;
  std::string path;  // below /api/v1/sv
  nlohmann::json body;
};

// Per call: the caller's own PIN, and a number no other call gets.
struct Caller {
  std::string pin;
  int n;
};

struct RouteCase {
  const char* name;
  bool is_public;                 // answers without a token
  std::set<std::string> allowed;  // signed-in routes; empty: every signed-in role
  Call (*call)(const Caller&);
};

// PINs for new members and changed PINs, apart from the venue's (700011 …).
std::string pin_of(int n) {
  return std::to_string(800000 + n);
}

// A PIN change ends the caller's tokens, so it comes last.
const RouteCase kRoutes[] = {
    {"sign-in",
     true,
     {},
     [](const Caller& c) {
       return Call{"POST", "/auth/login", {{"venue_code", "CORE1"}, {"pin", c.pin}}};
     }},
    {"staff directory",
     true,
     {},
     [](const Caller&) {
       return Call{"GET", "/auth/venues/CORE1/staff-directory", {}};
     }},
    {"own record",
     false,
     {},
     [](const Caller&) {
       return Call{"GET", "/staff/me", {}};
     }},
    {"venue",
     false,
     {},
     [](const Caller&) {
       return Call{"GET", "/venue", {}};
     }},
    {"work areas",
     false,
     {},
     [](const Caller&) {
       return Call{"GET", "/venue/work-areas", {}};
     }},
    {"own PIN",
     false,
     {},
     [](const Caller& c) {
       return Call{"POST", "/venue/pin", {{"current_pin", c.pin}, {"new_pin", pin_of(500 + c.n)}}};
     }},
};

HttpResult send(TestService& service, const Call& c, const std::string& token) {
  const std::string target = "/api/v1/sv" + c.path;
  if (c.method == "GET") return service.get(target, token);
  return service.send_json(c.method, target, c.body.is_null() ? nlohmann::json::object() : c.body,
                           token);
}

class CoreRights : public ApiTest {
 protected:
  void SetUp() override { v = make_role_venue(service, "CORE1", http::roles::all, 700000); }
  RoleVenue v;
};

TEST_F(CoreRights, EachRoleOnEachRoute) {
  int n = 100;
  for (const auto& route : kRoutes) {
    if (route.is_public) {
      const auto r = send(service, route.call({v.person("owner").pin, ++n}), "");
      EXPECT_TRUE(r.status >= 200 && r.status < 300)
          << route.name << " without a token: " << r.status << " " << r.body;
      continue;
    }
    for (const auto& role : http::roles::all) {
      const auto r = send(service, route.call({v.person(role).pin, ++n}), v.token(role));
      if (route.allowed.empty() || route.allowed.count(role)) {
        EXPECT_TRUE(r.status >= 200 && r.status < 300)
            << route.name << " as " << role << ": " << r.status << " " << r.body;
      } else {
        EXPECT_EQ(r.status, 403) << route.name << " as " << role << ": " << r.body;
      }
    }
  }
}

// Every registered route belongs to a subsystem with a rights table, and the
// table above has a row for each route of auth and venue.
TEST_F(CoreRights, EveryRouteHasARowInItsSubsystemsTable) {
  const http::Router router(service.app().routes());
  std::set<std::string> listed;
  for (const auto& route : kRoutes) {
    const Call call = route.call({"000000", 0});
    const auto match = router.match(call.method, "/api/v1/sv" + call.path);
    ASSERT_TRUE(match.route) << route.name << ": " << call.method << " " << call.path
                             << " is no route";
    EXPECT_EQ(match.route->public_handler != nullptr, route.is_public) << route.name;
    listed.insert(call.method + " " + match.route_template);
  }
  for (const auto& r : service.app().routes().routes()) {
    const std::string key = r.method + " " + http::Router::full_template(r);
    EXPECT_TRUE(kRightsTables.count(r.subsystem))
        << key << " belongs to subsystem \"" << r.subsystem
        << "\", which has no rights table: add tests/" << r.subsystem
        << "_rights_api_test.cpp (like team_rights_api_test.cpp) and list it in kRightsTables";
    if (r.subsystem == "auth" || r.subsystem == "venue") {
      EXPECT_TRUE(listed.count(key))
          << key << " has no row in the role × route table of core_rights_api_test.cpp";
    }
  }
}

}  // namespace
}  // namespace quillet::test
