// Who may call which stock route, as one table of roles × routes, once
// without and once with the merchandise access the staff directory grants per
// person: management always, everyone else only with the access, and
// deleting an article stays management's either way.
#include <gtest/gtest.h>

#include <set>

#include "http/router.hpp"
#include "support/stock_venue.hpp"

namespace quillet::test {
namespace {

// One row of the role × route table: a label for failure messages, the HTTP method, a path that
// send() completes, whether the route stays management's even with merchandise access, and a JSON
// body.
struct RouteCase {
  const char* name;
  std::string method;
  std::string path;  // below /api/v1/sv unless a family is named; "{item}" takes a fresh article,
                     // "{supplier}" a supplier
  bool management_only = false;
  // send() passes this body only for methods other than GET and DELETE; those get a null body
  // instead.
  nlohmann::json body = nlohmann::json::object();
};

// Every row runs against every role in both access tables. TheTableHasARowForEveryStockRoute fails
// if a route of the stock subsystem has no row here, so a new stock route needs one.
const RouteCase kRoutes[] = {
    {"list", "GET", "/inventory/list"},
    {"create",
     "POST",
     "/inventory",
     false,
     {{"name", "Limetten"}, {"category", "Sonstiges"}, {"unit", "kg"}, {"bar_quantity", 2}}},
    {"edit", "PATCH", "/inventory/{item}", false, {{"selling_price", 5.5}}},
    {"adjust",
     "POST",
     "/inventory/{item}/adjust",
     false,
     {{"new_bar_quantity", 3}, {"reason", "Inventur"}}},
    {"delete", "DELETE", "/inventory/{item}", true},
    {"order checklist", "POST", "/inventory/checklist"},
    {"movements", "GET", "/inventory/movements?period=month"},
    {"movements workbook", "GET", "/inventory/movements/export?period=month"},
    {"suppliers", "GET", "/api/v1/fb/suppliers"},
    {"a supplier's catalogue", "GET", "/api/v1/fb/suppliers/{supplier}/products"},
};

// The rfind at position 0 is a prefix test: "/inventory/list" becomes "/api/v1/sv/inventory/list",
// while "/api/v1/fb/suppliers" is kept as it is.
std::string full_path(const std::string& path) {
  return path.rfind("/api/", 0) == 0 ? path : "/api/v1/sv" + path;
}

class StockRights : public ApiTest {
 protected:
  // Each test gets its own venue, PIN base 760000, and one supplier whose id fills "{supplier}".
  void SetUp() override {
    v = make_stock_venue(service, "STR1", 760000);
    supplier = add_supplier(service, v, "Getränke Hoffmann");
  }

  // Each "{item}" gets a newly added article ("Gin 1", "Gin 2", …), so a delete made as one role
  // leaves the next role something to edit, adjust or delete. Only the first occurrence of each
  // placeholder is replaced.
  HttpResult send(const RouteCase& c, const std::string& token) {
    std::string path = c.path;
    // 6 and 10 are the lengths of "{item}" and "{supplier}".
    if (const auto at = path.find("{item}"); at != std::string::npos)
      path.replace(at, 6, add_stock_item(service, v, "Gin " + std::to_string(++items), 4, 2));
    if (const auto at = path.find("{supplier}"); at != std::string::npos)
      path.replace(at, 10, supplier);
    const std::string target = full_path(path);
    if (c.method == "GET" || c.method == "DELETE")
      return service.send_json(c.method, target, nullptr, token);
    return service.send_json(c.method, target, c.body, token);
  }

  // Management is expected to get 2xx on every route. Other roles get 2xx only with access on a
  // route that is not management_only, and 403 otherwise. For example, "delete" as a
  // non-management role gives 403 even with access.
  void check_table(bool access_granted) {
    for (const auto& route : kRoutes) {
      for (const auto& role : http::roles::all) {
        const bool allowed =
            http::roles::is_management(role) || (access_granted && !route.management_only);
        const auto r = send(route, v.token(role));
        if (allowed) {
          EXPECT_TRUE(r.status >= 200 && r.status < 300)
              << route.name << " as " << role << " (access " << access_granted << "): " << r.status
              << " " << r.body;
        } else {
          EXPECT_EQ(r.status, 403)
              << route.name << " as " << role << " (access " << access_granted << "): " << r.body;
        }
      }
      // With no token, a route must refuse with 401 before any role check.
      EXPECT_EQ(send(route, "").status, 401) << route.name << " without a token";
    }
  }

  RoleVenue v;
  std::string supplier;
  // Counts articles across the whole test, so names stay unique over every route and role.
  int items = 0;
};

TEST_F(StockRights, EachRoleOnEachRouteWithoutMerchandiseAccess) {
  check_table(false);
}

TEST_F(StockRights, EachRoleOnEachRouteWithMerchandiseAccess) {
  // Management is granted access too; its expected result is 2xx either way.
  for (const auto& role : http::roles::all) set_stock_access(service, v, role, true);
  check_table(true);
}

// Checks the table against the router in both directions: each row must match a route of the stock
// subsystem, and each stock route must appear among the rows.
TEST_F(StockRights, TheTableHasARowForEveryStockRoute) {
  const http::Router router(service.app().routes());
  std::set<std::string> listed;
  for (const auto& route : kRoutes) {
    // The query string is dropped and each placeholder becomes "x", so the path matches the route;
    // keys use the matched template, so they compare equal to full_template() below.
    auto path = route.path.substr(0, route.path.find('?'));
    for (const char* p : {"{item}", "{supplier}"})
      if (const auto at = path.find(p); at != std::string::npos)
        path.replace(at, std::string(p).size(), "x");
    const auto match = router.match(route.method, full_path(path));
    ASSERT_TRUE(match.route) << route.name << ": " << route.method << " " << path << " is no route";
    EXPECT_EQ(match.route->subsystem, "stock") << route.name;
    listed.insert(route.method + " " + match.route_template);
  }
  for (const auto& r : service.app().routes().routes()) {
    if (r.subsystem != "stock") continue;
    const std::string key = r.method + " " + http::Router::full_template(r);
    EXPECT_TRUE(listed.count(key))
        << key << " has no row in the stock's role × route table (kRoutes): add one";
  }
}

}  // namespace
}  // namespace quillet::test
