// Staff notices: management decides them; their author follows their own;
// internal comments stay with management.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"
#include "store/database.hpp"
#include "team/stored_files.hpp"

namespace quillet::test {
namespace {

// Fixture holding one notice filed by the bartender, who is the author every test below reasons
// about.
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

// Each change is a separate PATCH by the manager, and the owner's read afterwards must show all of
// them together.
TEST_F(Notices, ManagementDecidesAndTheRecordShowsIt) {
  const std::string base = "/api/v1/sv/reports/" + notice;
  ASSERT_EQ(service.patch(base + "/status", {{"status", "resolved"}}, v.token("manager")).status, 200);
  ASSERT_EQ(service.patch(base, {{"priority", "critical"}}, v.token("manager")).status, 200);
  ASSERT_EQ(service.patch(base, {{"assigned_to_id", v.person("server").id}}, v.token("manager")).status, 200);
  auto n = service.get(base, v.token("owner")).json();
  EXPECT_EQ(n["status"], "resolved");
  // The resolver is recorded by display name, taken from whoever set the status, not from the
  // author.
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

  // Each filter pairs a query with the number of notices the manager should see for it.
  struct Filter {
    const char* query;
    std::size_t count;
  };
  // The plain list still holds the resolved notice, so leaving out the status filters out nothing;
  // status=all combines with a priority filter.
  for (const auto& f : {Filter{"", 1}, Filter{"?status=resolved", 1}, Filter{"?status=new", 0},
                        Filter{"?status=all&priority=critical", 1}, Filter{"?priority=low", 0}})
    EXPECT_EQ(service.get(std::string("/api/v1/sv/reports") + f.query, v.token("manager")).json().size(), f.count) << f.query;
  // A status outside the known values is refused with 422 rather than returning an empty list.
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
  // The author's comment count is 1 here: it counts only the open comment, not the internal one.
  EXPECT_EQ(service.get("/api/v1/sv/reports/" + notice, v.token("bartender")).json()["comment_count"], 1);
  EXPECT_EQ(service.get("/api/v1/sv/reports", v.token("bartender")).json().size(), 1u);
  // Only the internal flag is forbidden to the author; a plain comment from them is accepted on
  // the next line.
  EXPECT_EQ(service.post(comments, {{"content", "Ich auch intern"}, {"is_internal", true}}, v.token("bartender")).status, 403);
  EXPECT_EQ(service.post(comments, {{"content", "Danke!"}}, v.token("bartender")).status, 201);
  // A whitespace-only comment counts as empty and is refused, so it does not add to the total
  // below.
  EXPECT_EQ(service.post(comments, {{"content", "   "}}, v.token("bartender")).status, 422);
  // Management reads all three; a colleague sees nothing of someone else's notice.
  EXPECT_EQ(service.get(comments, v.token("owner")).json().size(), 3u);
  // A colleague gets 404 rather than 403, so the answer does not even confirm that the notice
  // exists.
  EXPECT_EQ(service.get(comments, v.token("server")).status, 404);
  EXPECT_EQ(service.get("/api/v1/sv/reports", v.token("staff")).json().size(), 0u);
}

TEST_F(Notices, FiledWithAPhotoThatOnlyItsReadersSee) {
  // Reuses the template of the fixture's notice so that the new notice is filed against a template
  // that exists.
  const std::string template_id = service.get("/api/v1/sv/reports/" + notice, v.token("owner")).json()["template_id"];
  // Builds a filing with one text answer and one photo answer; only the photo payload changes
  // between calls.
  const auto answer = [&](const std::string& photo) {
    return nlohmann::json{{"template_id", template_id},
                          {"priority", "high"},
                          {"responses",
                           {{{"field_id", "was"}, {"label", "Was ist kaputt?"}, {"field_type", "text"}, {"value_text", "Zapfhahn"}},
                            {{"field_id", "foto"}, {"label", "Foto"}, {"field_type", "photo"}, {"photo_base64", photo}}}}};
  };
  const auto filed = service.post("/api/v1/sv/reports", answer(team::to_base64(kNoticePhotoPng)), v.token("server"));
  ASSERT_EQ(filed.status, 201) << filed.body;
  const std::string id = filed.json()["id"];
  const auto detail = service.get("/api/v1/sv/reports/" + id, v.token("server")).json();
  EXPECT_EQ(detail["priority"], "high");
  EXPECT_EQ(detail["submitted_by_id"], v.person("server").id);
  ASSERT_EQ(detail["responses"].size(), 2u);
  // The text answer carries no media URL; only the photo answer gets one, and it also becomes the
  // notice's first photo URL.
  EXPECT_EQ(detail["responses"][0]["media_url"], nullptr);
  const std::string url = detail["responses"][1]["media_url"];
  EXPECT_EQ(detail["first_photo_url"], url);
  // rfind with position 0 only matches at the start, so this checks that the URL begins with this
  // notice's photo path.
  ASSERT_EQ(url.rfind("/api/v1/sv/reports/" + id + "/photos/", 0), 0u) << url;

  // Its author and management see the picture as filed; a colleague does not learn it exists.
  for (const char* role : {"server", "manager"}) {
    const auto photo = service.get(url, v.token(role));
    ASSERT_EQ(photo.status, 200) << role;
    EXPECT_EQ(photo.body, kNoticePhotoPng) << role;
    EXPECT_EQ(photo.header("content-type"), "image/png") << role;
  }
  EXPECT_EQ(service.get(url, v.token("bartender")).status, 404);
  // An unknown photo id under a real notice is 404 even for management.
  EXPECT_EQ(service.get("/api/v1/sv/reports/" + id + "/photos/" + store::new_id(), v.token("manager")).status, 404);
  // Management hears of it in the bell; the author, who filed it, does not.
  EXPECT_NE(service.get("/api/v1/sv/notifications", v.token("manager")).body.find("Neue Meldung"), std::string::npos);
  EXPECT_EQ(service.get("/api/v1/sv/notifications", v.token("server")).body.find("Neue Meldung"), std::string::npos);

  // A refused filing pairs its body with the field name the error answer must mention.
  struct Refused {
    nlohmann::json body;
    const char* field;
  };
  auto unknown_template = answer(team::to_base64(kNoticePhotoPng));
  unknown_template["template_id"] = store::new_id();
  auto no_answers = answer("");
  no_answers["responses"] = nlohmann::json::array();
  // Cases in order: base64 of content that is no PNG, text that is no base64, a template id that
  // does not exist, and an empty answer list.
  for (const auto& r : {Refused{answer(team::to_base64("<svg onload=alert(1)>")), "photo_base64"},
                        Refused{answer("kein base64!"), "photo_base64"},
                        Refused{unknown_template, "template_id"},
                        Refused{no_answers, "responses"}}) {
    const auto refused = service.post("/api/v1/sv/reports", r.body, v.token("server"));
    EXPECT_EQ(refused.status, 422) << r.field << ": " << refused.body;
    EXPECT_NE(refused.body.find(r.field), std::string::npos) << refused.body;
  }
  // The server sees only their own filing: the fixture's notice is the bartender's, and none of
  // the refused filings was stored.
  EXPECT_EQ(service.get("/api/v1/sv/reports", v.token("server")).json().size(), 1u);  // nothing of the refused ones
}

}  // namespace
}  // namespace quillet::test
