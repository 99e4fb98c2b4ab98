// Who may call which guests route, as one table of roles × routes: every
// signed-in role reads; front of house also takes and edits bookings;
// deciding, cancelling, closing days and arranging the floor are
// management's; nobody without a token.
#include <gtest/gtest.h>

#include <set>

#include "common/civil_time.hpp"
#include "http/router.hpp"
#include "support/guests_venue.hpp"

namespace quillet::test {
namespace {

// The roles that may decide, cancel, close days and arrange the floor.
const std::set<std::string> kManagement{"owner", "super_admin", "manager"};
// Management plus the service roles, who may also take and edit bookings.
const std::set<std::string> kFrontOfHouse{"owner", "super_admin", "manager", "staff", "server", "bartender"};

// One fixture is shared by every route and role. The single table seats 1–10, and bookings spread
// over days from 2030-07-01 never meet on it.
struct Fixture {
  TestService& service;
  const GuestsVenue& v;
  std::string area;
  std::string table;
  int n = 0;  // each call books on its own day

  // Gives 2030-07-01 plus n days and then raises n, so consecutive calls return consecutive dates.
  std::string day() { return common::format_day(*common::parse_day("2030-07-01") + n++); }
  std::string pending() { return add_online_booking(service, v, area, table, day() + "T19:00:00", 2); }
  std::string confirmed() { return book(service, v, booking(area, day() + "T19:00:00", 2)); }
};

// The request a route case builds; the body defaults to an empty JSON object, which is what
// bodyless routes send.
struct Call {
  std::string method;
  std::string path;  // below /api/v1/res
  nlohmann::json body = nlohmann::json::object();
};

struct RouteCase {
  const char* name;
  std::set<std::string> allowed;  // empty: every signed-in role
  // Builds a new request each time it is called, so routes that use up a booking (confirm, reject,
  // cancel) get a fresh reservation for every role.
  Call (*call)(Fixture&);
};

const RouteCase kRoutes[] = {
    {"dashboard", {}, [](Fixture&) { return Call{"GET", "/dashboard"}; }},
    {"list reservations", {}, [](Fixture&) { return Call{"GET", "/reservations?date=2030-07-01"}; }},
    {"read a reservation", {}, [](Fixture& f) { return Call{"GET", "/reservations/" + f.confirmed()}; }},
    {"book", kFrontOfHouse,
     [](Fixture& f) { return Call{"POST", "/reservations", booking(f.area, f.day() + "T19:00:00", 2)}; }},
    {"edit a booking", kFrontOfHouse,
     [](Fixture& f) { return Call{"PATCH", "/reservations/" + f.confirmed(), {{"notes", "Fensterplatz"}}}; }},
    {"confirm", kManagement, [](Fixture& f) { return Call{"POST", "/reservations/" + f.pending() + "/confirm"}; }},
    {"reject", kManagement,
     [](Fixture& f) { return Call{"POST", "/reservations/" + f.pending() + "/reject", {{"reason", "Ausgebucht"}}}; }},
    {"cancel", kManagement, [](Fixture& f) { return Call{"DELETE", "/reservations/" + f.confirmed()}; }},
    {"slots", {}, [](Fixture&) { return Call{"GET", "/availability/slots?date=2030-07-20&party_size=2"}; }},
    {"check a booking", {},
     [](Fixture& f) { return Call{"GET", "/availability?area_id=" + f.area + "&starts_at=2030-07-20T19:00&party_size=2"}; }},
    {"areas", {}, [](Fixture&) { return Call{"GET", "/areas"}; }},
    {"add an area", kManagement, [](Fixture&) { return Call{"POST", "/areas", {{"name", "Wintergarten"}}}; }},
    {"switch an area", kManagement,
     [](Fixture& f) { return Call{"PATCH", "/areas/" + f.area, {{"online_bookable", true}}}; }},
    {"tables", {}, [](Fixture& f) { return Call{"GET", "/areas/" + f.area + "/tables"}; }},
    {"add a table", kManagement,
     [](Fixture& f) { return Call{"POST", "/areas/" + f.area + "/tables", {{"name", "Neu"}}}; }},
    {"edit a table", kManagement,
     [](Fixture& f) { return Call{"PATCH", "/tables/" + f.table, {{"pos_x", 150}, {"pos_y", 100}}}; }},
    {"opening times", {}, [](Fixture&) { return Call{"GET", "/open-times"}; }},
    {"set opening times", kManagement,
     [](Fixture&) {
       // The same every-day 17:00–23:00 schedule as SetUp, so running it leaves later calls in the
       // test unaffected.
       auto days = nlohmann::json::array();
       for (int wd = 0; wd < 7; ++wd) days.push_back({{"weekday", wd}, {"opens", "17:00"}, {"closes", "23:00"}});
       return Call{"PUT", "/open-times", {{"days", days}}};
     }},
    {"lock a day", kManagement,
     [](Fixture&) { return Call{"PUT", "/open-times/overrides/2030-08-01", {{"status", "gesperrt"}}}; }},
    {"reopen a day", kManagement, [](Fixture&) { return Call{"DELETE", "/open-times/overrides/2030-08-01"}; }},
};

class GuestsRights : public ApiTest {
 protected:
  // Opens all seven weekdays, so any date day() hands out can take a booking.
  void SetUp() override {
    v = make_guests_venue(service, "RES1", 610000);
    auto days = nlohmann::json::array();
    for (int wd = 0; wd < 7; ++wd) days.push_back({{"weekday", wd}, {"opens", "17:00"}, {"closes", "23:00"}});
    ASSERT_EQ(service.put("/api/v1/res/open-times", {{"days", days}}, v.token("manager")).status, 200);
  }
  GuestsVenue v;
};

TEST_F(GuestsRights, EachRoleOnEachRoute) {
  const std::string area = add_area(service, v, "Saal");
  Fixture f{service, v, area, add_table(service, v, area, "S1", 1, 10)};
  for (const auto& route : kRoutes) {
    for (const auto& role : guests_roles()) {
      // An empty allowed set means every signed-in role.
      const bool allowed = route.allowed.empty() || route.allowed.count(role) > 0;
      const Call call = route.call(f);
      const auto r = service.send_json(call.method, "/api/v1/res" + call.path,
                                       call.method == "GET" ? nlohmann::json(nullptr) : call.body, v.token(role));
      if (allowed) {
        EXPECT_TRUE(r.status >= 200 && r.status < 300)
            << route.name << " as " << role << ": " << r.status << " " << r.body;
      } else {
        EXPECT_EQ(r.status, 403) << route.name << " as " << role << ": " << r.body;
      }
    }
    // After the roles, a fresh call without a token must get 401 on each route, whatever its
    // allowed set.
    const Call call = route.call(f);
    EXPECT_EQ(service.send_json(call.method, "/api/v1/res" + call.path, call.body, "").status, 401)
        << route.name << " without a token";
  }
}

// The table lists every route the guests register: a route without a row
// would have its rights checked by no one.
TEST_F(GuestsRights, TheTableHasARowForEveryGuestsRoute) {
  const std::string area = add_area(service, v, "Saal");
  Fixture f{service, v, area, add_table(service, v, area, "S1", 1, 10)};
  const http::Router router(service.app().routes());
  std::set<std::string> listed;
  for (const auto& route : kRoutes) {
    const Call call = route.call(f);
    // The query string is cut off before matching, because routes are matched on the path alone.
    const auto path = call.path.substr(0, call.path.find('?'));
    const auto match = router.match(call.method, "/api/v1/res" + path);
    ASSERT_TRUE(match.route) << route.name << ": " << call.method << " " << path << " is no route";
    EXPECT_EQ(match.route->subsystem, "guests") << route.name;
    // Keyed by method and route template, not by the concrete path, so ids in the path do not
    // matter.
    listed.insert(call.method + " " + match.route_template);
  }
  // Every registered guests route must match some row, so a new guests route makes this test fail
  // until kRoutes gets a row for it.
  for (const auto& r : service.app().routes().routes()) {
    if (r.subsystem != "guests") continue;
    const std::string key = r.method + " " + http::Router::full_template(r);
    EXPECT_TRUE(listed.count(key)) << key << " has no row in the guests' role × route table (kRoutes): add one";
  }
}

}  // namespace
}  // namespace quillet::test
