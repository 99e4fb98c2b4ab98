// Hostile bodies: a public route reads a few KB, a signed-in JSON route up to
// 1 MB, and a body announced larger than any route takes is refused from its
// length before it is read (with "Expect: 100-continue" too: see
// hardening_http_api_test.cpp). Bodies of signed-in routes are read only after
// the token check; JSON nests only so deep, names each key once and carries
// no NUL.
#include <gtest/gtest.h>

#include "http/route_table.hpp"
#include "support/team_venue.hpp"
#include "support/test_service.hpp"

namespace quillet::test {
namespace {

const std::string kLogin = "/api/v1/sv/auth/login";
const std::string kShifts = "/api/v1/sv/shifts";
const Headers kJson{{"Content-Type", "application/json"}};

// A sign-in body padded to `size` bytes with an ignored member.
std::string login_body(std::size_t size) {
  std::string head = R"({"venue_code":"BAR1","pin":"111111","padding":")";
  std::string tail = R"("})";
  return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

Headers with_token(const std::string& token) {
  Headers h = kJson;
  h.emplace_back("Authorization", bearer(token));
  return h;
}

TEST_F(ApiTest, EachRouteReadsTheBodySizeItTakes) {
  auto venue = service.create_venue("BAR1");
  service.add_member(venue, "manager", "111111");
  const auto token = service.sign_in("BAR1", "111111");
  const std::string shift_head = R"({"shift_type":"Theke","start_time":"10:00","end_time":"18:00",)"
                                 R"("shift_date":"2030-01-07","notes":")";
  auto shift_body = [&](std::size_t size) {
    return shift_head + std::string(size - shift_head.size() - 2, 'n') + "\"}";
  };
  struct Case {
    const char* what;
    std::string target, body;
    Headers headers;
    int status;
    const char* detail;
  };
  const Case cases[] = {
      {"public, within 4 KB", kLogin, login_body(http::kPublicBodyLimit), kJson, 200, ""},
      {"public, past 4 KB", kLogin, login_body(http::kPublicBodyLimit + 1), kJson, 413,
       "Die Anfrage ist zu groß (höchstens 4 KB)."},
      {"public, 512 KB", kLogin, login_body(512 * 1024), kJson, 413,
       "Die Anfrage ist zu groß (höchstens 4 KB)."},
      // The notes limit refuses it, after the body was read.
      {"signed in, within 1 MB", kShifts, shift_body(http::kJsonBodyLimit), with_token(token), 422,
       "Feld „notes“ ist zu lang (höchstens 2000 Zeichen)."},
      {"signed in, past 1 MB", kShifts, shift_body(http::kJsonBodyLimit + 1), with_token(token),
       413, "Die Anfrage ist zu groß (höchstens 1 MB)."},
      // No token: refused before the body is looked at, however malformed.
      {"no token, malformed body", kShifts, std::string(200 * 1024, '['), kJson, 401,
       "Nicht angemeldet."},
  };
  for (const auto& c : cases) {
    auto r = service.request("POST", c.target, c.body, c.headers);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body.substr(0, 300);
    if (*c.detail) {
      EXPECT_EQ(r.detail(), c.detail) << c.what;
    }
  }
}

TEST_F(ApiTest, ABodyLargerThanAnyRouteTakesIsRefusedFromItsLength) {
  // The whole body is sent, but the 413 comes from the announced length;
  // the service neither parses nor keeps it.
  auto r = service.request("POST", kLogin, login_body(16 * 1024 * 1024), kJson);
  EXPECT_EQ(r.status, 413) << r.body;
  EXPECT_EQ(r.detail(), "Die Anfrage ist zu groß (höchstens 11 MB).");
  EXPECT_EQ(service.post(kLogin, {{"venue_code", "NONE"}, {"pin", "111111"}}).status, 401);
}

TEST_F(ApiTest, JsonBodiesAreReadStrictly) {
  auto venue = service.create_venue("BAR1");
  service.add_member(venue, "manager", "111111");
  const auto token = service.sign_in("BAR1", "111111");
  std::string deep = "1";
  for (int i = 0; i < 40; ++i) deep = "[" + deep + "]";
  struct Case {
    std::string target, body;
    bool signed_in;
    std::string detail;
  };
  const Case cases[] = {
      // Two values for one field: which one would a check see, which one the store?
      {kLogin, R"({"venue_code":"BAR1","pin":"000000","pin":"111111"})", false,
       "Feld „pin“ kommt mehrfach vor."},
      {kLogin, R"({"venue_code":"BAR1\u0000x","pin":"111111"})", false,
       "Feld „venue_code“ enthält ein unzulässiges Zeichen (NUL)."},
      {kLogin, R"({"venue_code":"BAR1","pin":"111111","x":)" + deep + "}", false,
       "Der Inhalt ist zu tief verschachtelt (höchstens 32 Ebenen)."},
      {kShifts,
       R"({"shift_type":"Theke","start_time":"10:00","end_time":"18:00","shift_date":"2030-01-07",)"
       R"("notes":"vertraulich\u0000abgeschnitten"})",
       true, "Feld „notes“ enthält ein unzulässiges Zeichen (NUL)."},
      {kShifts,
       R"({"shift_type":"Theke","start_time":"10:00","end_time":"18:00","shift_date":"2030-01-07",)"
       R"("request_key":"k1\u0000","request_key":"k2"})",
       true, "Feld „request_key“ enthält ein unzulässiges Zeichen (NUL)."},
  };
  for (const auto& c : cases) {
    auto r = service.request("POST", c.target, c.body, c.signed_in ? with_token(token) : kJson);
    EXPECT_EQ(r.status, 422) << c.body.substr(0, 200) << ": " << r.body;
    EXPECT_EQ(r.detail(), c.detail) << c.body.substr(0, 200);
  }
  // Nothing of it reached the store.
  EXPECT_TRUE(
      service.get(kShifts + "?date_from=2030-01-01&date_to=2030-01-31", token).json().empty());
}

TEST_F(ApiTest, TheSignInAnswerIsNeverCached) {
  auto venue = service.create_venue("BAR1");
  service.add_member(venue, "manager", "111111");
  auto ok = service.post(kLogin, {{"venue_code", "BAR1"}, {"pin", "111111"}});
  ASSERT_EQ(ok.status, 200);
  EXPECT_EQ(ok.header("cache-control").value_or(""), "no-store");
  auto refused = service.post(kLogin, {{"venue_code", "BAR1"}, {"pin", "999999"}});
  EXPECT_EQ(refused.header("cache-control").value_or(""), "no-store");
  auto read = service.get("/api/v1/sv/staff/me", ok.json()["access_token"].get<std::string>());
  EXPECT_EQ(read.header("cache-control").value_or(""), "no-store");
}

}  // namespace
}  // namespace quillet::test
