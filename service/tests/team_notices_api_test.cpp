// Staff notices: management decides them; their author follows their own;
// internal comments stay with management.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

class Notices : public ApiTest {
 protected:
  void SetUp() override {
    v = make_team_venue(service, "NOTE1", 800000);
    author = v.person("bartender").id;
    notice = add_notice(service, v, author);
  }
  TeamVenue v;
  std::string author, notice;
};

TEST_F(Notices, ManagementDecidesAndTheRecordShowsIt) {
  const std::string base = "/api/v1/sv/reports/" + notice;
  ASSERT_EQ(service.patch(base + "/status", {{"status", "resolved"}}, v.token("manager")).status, 200);
  ASSERT_EQ(service.patch(base, {{"priority", "critical"}}, v.token("manager")).status, 200);
  ASSERT_EQ(service.patch(base, {{"assigned_to_id", v.person("server").id}}, v.token("manager")).status, 200);
  auto n = service.get(base, v.token("owner")).json();
  EXPECT_EQ(n["status"], "resolved");
  EXPECT_EQ(n["resolved_by_name"], v.person("manager").display_name);
  EXPECT_EQ(n["priority"], "critical");
  EXPECT_EQ(n["assigned_to_id"], v.person("server").id);
  EXPECT_EQ(n["template_name"], "Defektes Gerät");
  EXPECT_EQ(n["preview_text"], "Spülmaschine");
  ASSERT_EQ(n["responses"].size(), 1u);
  EXPECT_EQ(n["responses"][0]["value_text"], "Spülmaschine");
  // Nobody: null.
  ASSERT_EQ(service.patch(base, {{"assigned_to_id", nullptr}}, v.token("manager")).status, 200);
  EXPECT_EQ(service.get(base, v.token("owner")).json()["assigned_to_id"], nullptr);

  struct Filter {
    const char* query;
    std::size_t count;
  };
  for (const auto& f : {Filter{"", 1}, Filter{"?status=resolved", 1}, Filter{"?status=new", 0},
                        Filter{"?status=all&priority=critical", 1}, Filter{"?priority=low", 0}})
    EXPECT_EQ(service.get(std::string("/api/v1/sv/reports") + f.query, v.token("manager")).json().size(), f.count) << f.query;
  EXPECT_EQ(service.get("/api/v1/sv/reports?status=erledigt", v.token("manager")).status, 422);
}

TEST_F(Notices, InternalCommentsAreManagementsAlone) {
  const std::string comments = "/api/v1/sv/reports/" + notice + "/comments";
  ASSERT_EQ(service.post(comments, {{"content", "Techniker kommt Montag"}, {"is_internal", false}}, v.token("manager")).status, 201);
  ASSERT_EQ(service.post(comments, {{"content", "Kosten klären"}, {"is_internal", true}}, v.token("manager")).status, 201);
  // The author reads their notice and the open comment, not the internal one.
  auto own = service.get(comments, v.token("bartender"));
  ASSERT_EQ(own.status, 200) << own.body;
  ASSERT_EQ(own.json().size(), 1u);
  EXPECT_EQ(own.json()[0]["content"], "Techniker kommt Montag");
  EXPECT_EQ(own.body.find("Kosten"), std::string::npos);
  EXPECT_EQ(service.get("/api/v1/sv/reports/" + notice, v.token("bartender")).json()["comment_count"], 1);
  EXPECT_EQ(service.get("/api/v1/sv/reports", v.token("bartender")).json().size(), 1u);
  EXPECT_EQ(service.post(comments, {{"content", "Ich auch intern"}, {"is_internal", true}}, v.token("bartender")).status, 403);
  EXPECT_EQ(service.post(comments, {{"content", "Danke!"}}, v.token("bartender")).status, 201);
  EXPECT_EQ(service.post(comments, {{"content", "   "}}, v.token("bartender")).status, 422);
  // Management reads all three; a colleague sees nothing of someone else's notice.
  EXPECT_EQ(service.get(comments, v.token("owner")).json().size(), 3u);
  EXPECT_EQ(service.get(comments, v.token("server")).status, 404);
  EXPECT_EQ(service.get("/api/v1/sv/reports", v.token("staff")).json().size(), 0u);
}

}  // namespace
}  // namespace quillet::test
