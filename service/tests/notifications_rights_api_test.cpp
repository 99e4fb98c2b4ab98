// Who may call which notifications route, as one table of roles × routes:
// every signed-in role reads and marks its own bell; nobody without a token.
#include <gtest/gtest.h>

#include <set>

#include "http/router.hpp"
#include "support/notifications_venue.hpp"
#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

struct RouteCase {
  const char* name;
  std::string method;
  std::string path;
  std::set<std::string> allowed;  // empty: every signed-in role
};

const RouteCase kRoutes[] = {
    {"read the bell", "GET", "/notifications", {}},
    {"mark all read", "POST", "/notifications/mark-read", {}},
};

HttpResult send(TestService& service, const RouteCase& c, const std::string& token) {
  const std::string target = "/api/v1/sv" + c.path;
  if (c.method == "GET") return service.get(target, token);
  return service.send_json(c.method, target, nlohmann::json::object(), token);
}

class NotificationsRights : public ApiTest {
 protected:
  void SetUp() override { v = make_team_venue(service, "BELL1", 600000); }
  TeamVenue v;
};

TEST_F(NotificationsRights, EachRoleOnEachRoute) {
  for (const auto& route : kRoutes) {
    for (const auto& role : team_roles()) {
      const bool allowed = route.allowed.empty() || route.allowed.count(role) > 0;
      const auto r = send(service, route, v.token(role));
      if (allowed) {
        EXPECT_TRUE(r.status >= 200 && r.status < 300)
            << route.name << " as " << role << ": " << r.status << " " << r.body;
      } else {
        EXPECT_EQ(r.status, 403) << route.name << " as " << role << ": " << r.body;
      }
    }
    EXPECT_EQ(send(service, route, "").status, 401) << route.name << " without a token";
  }
}

// The table lists every route the bell registers: a route without a row
// would have its rights checked by no one.
TEST_F(NotificationsRights, TheTableHasARowForEveryNotificationsRoute) {
  const http::Router router(service.app().routes());
  std::set<std::string> listed;
  for (const auto& route : kRoutes) {
    const auto match = router.match(route.method, "/api/v1/sv" + route.path);
    ASSERT_TRUE(match.route) << route.name << ": " << route.method << " " << route.path
                             << " is no route";
    EXPECT_EQ(match.route->subsystem, "notifications") << route.name;
    listed.insert(route.method + " " + match.route_template);
  }
  for (const auto& r : service.app().routes().routes()) {
    if (r.subsystem != "notifications") continue;
    const std::string key = r.method + " " + http::Router::full_template(r);
    EXPECT_TRUE(listed.count(key))
        << key << " has no row in the notifications' role × route table (kRoutes): add one";
  }
}

}  // namespace
}  // namespace quillet::test
