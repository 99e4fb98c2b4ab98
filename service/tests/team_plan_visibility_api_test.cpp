// A shift plan is management's draft until it is published: every other role
// reads published shifts only, in the plan and in a shift's available staff,
// while management sees drafts and published shifts alike.
#include <gtest/gtest.h>

#include <set>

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

  TeamVenue v;
  std::string draft, published, server;
};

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
