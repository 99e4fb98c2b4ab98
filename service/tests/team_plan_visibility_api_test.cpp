// A shift plan is management's draft until it is published: every other role
// reads published shifts only, in the plan and in a shift's available staff,
// while management sees drafts and published shifts alike. A published shift
// that is edited stays visible as it is now, marked changed until management
// publishes it again.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "common/civil_time.hpp"

#include "http/route_table.hpp"
#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

class PlanVisibility : public ApiTest {
 protected:
  void SetUp() override {
    v = make_team_venue(service, "PLAN", 600000);
    draft = create_shift(service, v, "2030-06-03", "10:00", "16:00");
    published = create_shift(service, v, "2030-06-04", "17:00", "23:00");
    publish(service, v, published);
    // Both carry the same person, so that the per-person plan shows the rule too.
    server = v.person("server").id;
    assign(service, v, draft, server);
    assign(service, v, published, server);
  }

  std::set<std::string> ids_read(const std::string& path, const std::string& role) {
    auto r = service.get(path, v.token(role));
    EXPECT_EQ(r.status, 200) << role << ": " << r.body;
    std::set<std::string> ids;
    for (const auto& s : r.json()) ids.insert(s["id"].get<std::string>());
    return ids;
  }

  // The shift of `day` as `role` reads it in the plan; null when not shown.
  nlohmann::json read_shift(const std::string& day, const std::string& role) {
    auto r = service.get("/api/v1/sv/shifts?date_from=" + day + "&date_to=" + day, v.token(role));
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json().empty() ? nlohmann::json() : r.json()[0];
  }

  TeamVenue v;
  std::string draft, published, server;
};

// Each edit on a published shift of a day of its own.
struct Edit {
  const char* name;
  std::function<int(TestService&, const TeamVenue&, const std::string& shift)> apply;
};

int patch(TestService& service, const TeamVenue& v, const std::string& shift, nlohmann::json body) {
  body["version"] = 1;
  return service.patch("/api/v1/sv/shifts/" + shift, body, v.token("manager")).status;
}

const Edit kPlanEdits[] = {
    {"start", [](auto& s, auto& v, auto& id) { return patch(s, v, id, {{"start_time", "16:00"}}); }},
    {"end", [](auto& s, auto& v, auto& id) { return patch(s, v, id, {{"end_time", "22:00"}}); }},
    {"area", [](auto& s, auto& v, auto& id) { return patch(s, v, id, {{"shift_type", "Service"}}); }},
    {"break", [](auto& s, auto& v, auto& id) { return patch(s, v, id, {{"break_minutes", 45}}); }},
    {"count", [](auto& s, auto& v, auto& id) { return patch(s, v, id, {{"required_count", 3}}); }},
    {"notes", [](auto& s, auto& v, auto& id) { return patch(s, v, id, {{"notes", "Mit Inventur"}}); }},
    {"assign",
     [](auto& s, auto& v, auto& id) {
       return s.post("/api/v1/sv/shifts/" + id + "/assign", {{"staff_id", v.person("bartender").id}},
                     v.token("manager"))
           .status;
     }},
    {"unassign",
     [](auto& s, auto& v, auto& id) {
       return s.del("/api/v1/sv/shifts/" + id + "/assign/" + v.person("server").id, v.token("manager"))
           .status;
     }},
};

TEST_F(PlanVisibility, AnEditedPublishedShiftStaysVisibleMarkedUntilPublishedAgain) {
  int n = 0;
  for (const auto& edit : kPlanEdits) {
    SCOPED_TRACE(edit.name);
    const std::string day = common::format_day(*common::parse_day("2030-07-01") + n++);
    const std::string shift = create_shift(service, v, day, "17:00", "23:00");
    assign(service, v, shift, server);
    publish(service, v, shift);
    EXPECT_EQ(read_shift(day, "server")["changed_since_publish"], false);

    ASSERT_EQ(edit.apply(service, v, shift), 200);
    for (const char* role : {"manager", "server", "bartender"}) {
      const auto seen = read_shift(day, role);
      ASSERT_FALSE(seen.is_null()) << role << " no longer sees the published shift";
      EXPECT_EQ(seen["status"], "confirmed") << role;
      EXPECT_EQ(seen["changed_since_publish"], true) << role;
    }
    publish(service, v, shift);
    EXPECT_EQ(read_shift(day, "server")["changed_since_publish"], false);
  }
  // Staff read the shift as it is now.
  EXPECT_EQ(read_shift("2030-07-01", "server")["start_time"], "16:00");
}

TEST_F(PlanVisibility, WhatChangesNothingLeavesNoMark) {
  // Drafts have no published state to differ from.
  ASSERT_EQ(patch(service, v, draft, {{"start_time", "09:00"}}), 200);
  EXPECT_EQ(read_shift("2030-06-03", "manager")["changed_since_publish"], false);
  publish(service, v, draft);
  EXPECT_EQ(read_shift("2030-06-03", "server")["changed_since_publish"], false);

  // The values the shift already has, an edit refused for a stale version,
  // an assignment refused for an absence. (The set-up put the server on the
  // published shift: published again first.)
  publish(service, v, published);
  ASSERT_EQ(patch(service, v, published,
                  {{"start_time", "17:00"}, {"end_time", "23:00"}, {"notes", ""}, {"shift_type", "Theke"}}),
            200);
  ASSERT_EQ(patch(service, v, published, {{"start_time", "18:00"}}), 409);
  add_absence(service, v, v.person("bartender").id, "urlaub", "2030-06-04", "2030-06-04");
  ASSERT_EQ(service
                .post("/api/v1/sv/shifts/" + published + "/assign", {{"staff_id", v.person("bartender").id}},
                      v.token("manager"))
                .status,
            409);
  EXPECT_EQ(read_shift("2030-06-04", "server")["changed_since_publish"], false);
}

TEST_F(PlanVisibility, ApprovingACoverageRequestMarksThePublishedShift) {
  const std::string request = add_coverage_request(service, v, published, "release", server);
  ASSERT_EQ(service.patch("/api/v1/sv/coverage-requests/" + request, {{"action", "approve"}}, v.token("manager"))
                .status,
            200);
  const auto seen = read_shift("2030-06-04", "bartender");
  EXPECT_EQ(seen["changed_since_publish"], true);
  EXPECT_EQ(seen["assigned_staff"], nlohmann::json::array());
}

TEST_F(PlanVisibility, OnlyManagementReadsDrafts) {
  const std::string week = "/api/v1/sv/shifts?date_from=2030-06-01&date_to=2030-06-07";
  for (const auto& role : team_roles()) {
    SCOPED_TRACE(role);
    const std::set<std::string> expected =
        http::roles::is_management(role) ? std::set<std::string>{draft, published}
                                         : std::set<std::string>{published};
    EXPECT_EQ(ids_read(week, role), expected);
    EXPECT_EQ(ids_read(week + "&staff_id=" + server, role), expected);

    const auto of_draft = service.get("/api/v1/sv/shifts/" + draft + "/available-staff", v.token(role));
    EXPECT_EQ(of_draft.status, http::roles::is_management(role) ? 200 : 404) << of_draft.body;
    const auto of_published =
        service.get("/api/v1/sv/shifts/" + published + "/available-staff", v.token(role));
    EXPECT_EQ(of_published.status, 200) << of_published.body;
  }
}

TEST_F(PlanVisibility, PublishingShowsTheShiftToEveryone) {
  const std::string week = "/api/v1/sv/shifts?date_from=2030-06-01&date_to=2030-06-07";
  EXPECT_EQ(ids_read(week, "server"), std::set<std::string>{published});
  publish(service, v, draft);
  EXPECT_EQ(ids_read(week, "server"), (std::set<std::string>{draft, published}));
}

}  // namespace
}  // namespace quillet::test
