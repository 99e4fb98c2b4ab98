// Staff documents: type and size checked by the service, listed and served
// only to management of the member's venue, as an attachment.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

// A second venue, DOC2, lets the test check that another venue's owner cannot reach the first
// venue's documents. member is the first venue's server.
class Documents : public ApiTest {
 protected:
  void SetUp() override {
    v = make_team_venue(service, "DOC1", 100000);
    other = make_team_venue(service, "DOC2", 900000);
    member = v.person("server").id;
  }
  // Sends the prepared form body with the first entry of kUploadHeaders and a bearer token for the
  // role, at the first venue unless another is passed.
  HttpResult upload(const std::string& form, const std::string& role = "owner", const TeamVenue* venue = nullptr) {
    const TeamVenue& at = venue ? *venue : v;
    return service.request("POST", "/api/v1/sv/cms/upload", form,
                           {kUploadHeaders[0], {"Authorization", bearer(at.token(role))}});
  }
  TeamVenue v, other;
  std::string member;
};

TEST_F(Documents, UploadedListedAndServedToManagementOnly) {
  // The file is 2009 bytes and is uploaded under a name with "../../" in front.
  const std::string pdf = std::string("%PDF-1.4\n") + std::string(2000, 'x');
  auto up = upload(pdf_form(member, "vertrag", "../../Arbeitsvertrag.pdf", pdf), "manager");
  ASSERT_EQ(up.status, 201) << up.body;
  const auto doc = up.json();
  // Only the last path part of the sent name is kept.
  EXPECT_EQ(doc["name"], "Arbeitsvertrag.pdf");
  EXPECT_EQ(doc["category"], "vertrag");
  // The 2009 bytes are shown as "2 KB".
  EXPECT_EQ(doc["size"], "2 KB");
  const std::string url = doc["url"];
  EXPECT_EQ(url, "/api/v1/sv/staff/documents/" + doc["id"].get<std::string>() + "/file");

  auto list = service.get("/api/v1/sv/staff/" + member + "/documents", v.token("owner"));
  ASSERT_EQ(list.json().size(), 1u);
  auto file = service.get(url, v.token("manager"));
  ASSERT_EQ(file.status, 200);
  EXPECT_EQ(file.body, pdf);
  EXPECT_EQ(file.header("content-type"), "application/pdf");
  EXPECT_EQ(file.header("content-disposition"), "attachment; filename=\"Arbeitsvertrag.pdf\"");
  // Not the member themselves, not staff, not another venue's owner, not without a token.
  EXPECT_EQ(service.get(url, v.token("server")).status, 403);
  EXPECT_EQ(service.get(url, v.token("staff")).status, 403);
  // Another venue's owner gets 404 rather than 403: to them the document does not exist, and
  // deleting it fails in the same way.
  EXPECT_EQ(service.get(url, other.token("owner")).status, 404);
  EXPECT_EQ(service.get(url).status, 401);
  EXPECT_EQ(service.del("/api/v1/sv/staff/documents/" + doc["id"].get<std::string>(), other.token("owner")).status, 404);
  // Uploading for a member of another venue also gives 404.
  EXPECT_EQ(upload(pdf_form(member, "vertrag", "x.pdf", pdf), "owner", &other).status, 404);

  ASSERT_EQ(service.del("/api/v1/sv/staff/documents/" + doc["id"].get<std::string>(), v.token("owner")).status, 204);
  EXPECT_EQ(service.get(url, v.token("owner")).status, 404);
}

// Content decides the type. bild.png and foto.jpg pass, while skript.pdf, whose content is text,
// is refused; an unknown category and a file of just over 10 MiB are refused too.
TEST_F(Documents, TypeAndSizeAreCheckedByTheService) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* category;
    int status;
  };
  const Case cases[] = {
      {"bild.png", "\x89PNG\r\n\x1a\n....", "persoenlich", 201},
      {"foto.jpg", "\xFF\xD8\xFF\xE0....", "", 201},  // no category: "sonstige"
      {"skript.pdf", "<script>alert(1)</script>", "vertrag", 422},  // a name is no type
      {"vertrag.pdf", "%PDF-1.4", "geheim", 422},
      {"riesig.pdf", "%PDF-1.4" + std::string(10 * 1024 * 1024, 'x'), "vertrag", 422},
  };
  for (const auto& c : cases) {
    auto r = upload(pdf_form(member, c.category, c.name, c.bytes));
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.body.substr(0, 200);
  }
  auto list = service.get("/api/v1/sv/staff/" + member + "/documents", v.token("owner")).json();
  // Only the two accepted uploads are stored, and an empty category is saved as "sonstige".
  ASSERT_EQ(list.size(), 2u);
  // Both arrive within the same second, so the list's order between them is not fixed.
  for (const auto& doc : list)
    EXPECT_EQ(doc["category"], doc["name"] == "foto.jpg" ? "sonstige" : "persoenlich") << doc.dump();
  // A JSON body sent instead of a form gets 400 rather than 422.
  EXPECT_EQ(service.request("POST", "/api/v1/sv/cms/upload", "{}",
                            {{"Content-Type", "application/json"}, {"Authorization", bearer(v.token("owner"))}}).status,
            400);
}

}  // namespace
}  // namespace quillet::test
