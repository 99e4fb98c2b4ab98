// Input that used to reach the database and fail there (500 on PostgreSQL):
// path and query text that is not UTF-8 or holds a NUL, on every route; a
// version past 32 bits. And limits as their messages state them: lengths in
// characters, no direction controls in names and codes.
#include <gtest/gtest.h>

#include <regex>

#include "http/router.hpp"
#include "support/team_venue.hpp"
#include "support/test_service.hpp"

namespace quillet::test {
namespace {

const std::string kShifts = "/api/v1/sv/shifts";

// For each registered route, a bad escape inside a path parameter must get 400 "Ungültige
// Adresse.", and the same escape as a staff_id query value must get 400 naming that parameter,
// whatever the route itself does.
TEST_F(ApiTest, PathAndQueryTextThatIsNotCleanIsRefusedOnEveryRoute) {
  auto venue = service.create_venue("BAR1");
  service.add_member(venue, "owner", "111111");
  const Headers auth{{"Authorization", bearer(service.sign_in("BAR1", "111111"))}};
  // Matches placeholders of route templates such as "{shift_id}": lower-case letters and
  // underscores in braces.
  const std::regex parameter(R"(\{[a-z_]+\})");
  int routes_with_parameters = 0;
  for (const auto& route : service.app().routes().routes()) {
    const auto path = http::Router::full_template(route);
    // Fills every placeholder with a 32-character hex text, so plain differs from path exactly on
    // the routes that have parameters.
    const auto plain = std::regex_replace(path, parameter, "0123456789abcdef0123456789abcdef");
    // The comparison is a bool, so this adds 1 per route with at least one parameter.
    routes_with_parameters += plain != path;
    // Four malformed texts: an invalid byte, a NUL, a sequence cut short after a letter, and an
    // encoded surrogate.
    for (const std::string bad : {"%ff", "%00", "x%c3", "%ed%a0%80"}) {
      const std::string what = route.method + " " + path + " with " + bad;
      // Only routes with a parameter get the path check; the leading "A" puts the escape inside an
      // otherwise ordinary segment.
      if (plain != path) {
        auto r =
            service.request(route.method, std::regex_replace(path, parameter, "A" + bad), "", auth);
        EXPECT_EQ(r.status, 400) << what << ": " << r.body;
        EXPECT_EQ(r.detail(), "Ungültige Adresse.") << what;
      }
      // The query check runs on every route, also those that never read staff_id, so the refusal
      // has to come from the shared reader before any handler.
      auto r =
          service.request(route.method, plain + "?date_from=2030-01-01&staff_id=" + bad, "", auth);
      EXPECT_EQ(r.status, 400) << what << " in the query: " << r.body;
      EXPECT_EQ(r.detail(), "Parameter „staff_id“ ist kein gültiger Text.") << what;
    }
  }
  // Proves the path half above ran at all: without a single match of the placeholder pattern it
  // would check nothing.
  EXPECT_GT(routes_with_parameters, 0);
}

class ShiftInput : public ApiTest {
 protected:
  // Each test gets a fresh venue with its members and their sign-in tokens, reached through v.
  void SetUp() override { v = make_team_venue(service, "INPUT", 600000); }

  // Posts a valid shift as the manager; changes overwrite or add top-level fields, so each case
  // differs from the valid body only where it says.
  HttpResult create(nlohmann::json changes = nlohmann::json::object()) {
    nlohmann::json body{{"shift_type", "Theke"},
                        {"start_time", "10:00"},
                        {"end_time", "18:00"},
                        {"shift_date", "2030-01-07"}};
    body.update(changes);
    return service.post(kShifts, body, v.token("manager"));
  }

  TeamVenue v;
};

// 4294967297 is 2^32 + 1 and 2147483648 is one past the largest 32-bit signed value; each, like
// -1, must be a 422 on the field "version", not a server fault.
TEST_F(ShiftInput, AVersionPast32BitsIsInputNotAFault) {
  auto created = create();
  ASSERT_EQ(created.status, 201) << created.body;
  const std::string id = created.json()["id"];
  for (std::int64_t version :
       {std::int64_t(4294967297), std::int64_t(2147483648), std::int64_t(-1)}) {
    auto r = service.patch(kShifts + "/" + id, {{"version", version}, {"notes", "x"}},
                           v.token("manager"));
    EXPECT_EQ(r.status, 422) << version << ": " << r.body;
    EXPECT_EQ(r.json()["detail"]["field"], "version") << r.body;
  }
  // Version 1 still succeeds, so the refused patches changed nothing about the shift.
  auto r = service.patch(kShifts + "/" + id, {{"version", 1}, {"notes", "x"}}, v.token("manager"));
  EXPECT_EQ(r.status, 200) << r.body;
}

// 60 two-byte letters are 120 bytes yet fit the 60-character limit, while 61 are refused with a
// message that counts characters.
TEST_F(ShiftInput, LengthsCountCharacters) {
  std::string umlauts;
  for (int i = 0; i < 60; ++i) umlauts += "ü";  // 60 characters, 120 bytes
  auto ok = create({{"shift_type", umlauts}});
  ASSERT_EQ(ok.status, 201) << ok.body;
  EXPECT_EQ(ok.json()["shift_type"], umlauts);
  auto long_one = create({{"shift_type", umlauts + "ü"}});
  EXPECT_EQ(long_one.status, 422);
  EXPECT_EQ(long_one.detail(), "Feld „shift_type“ ist zu lang (höchstens 60 Zeichen).");

  std::string notes;
  for (int i = 0; i < 2000; ++i) notes += "ß";
  // 2000 "ß" are 4000 bytes and fit the notes limit; this edit raises the version to 2.
  auto edited = service.patch(kShifts + "/" + ok.json()["id"].get<std::string>(),
                              {{"version", 1}, {"notes", notes}}, v.token("manager"));
  EXPECT_EQ(edited.status, 200) << edited.body.substr(0, 300);
  // Sends version 2 so the version matches and the 422 can only come from the 2001st character.
  auto too_long = service.patch(kShifts + "/" + ok.json()["id"].get<std::string>(),
                                {{"version", 2}, {"notes", notes + "ß"}}, v.token("manager"));
  EXPECT_EQ(too_long.status, 422);
}

TEST_F(ShiftInput, NamesAndCodesRefuseDirectionControls) {
  struct Case {
    nlohmann::json changes;
    int status;
  };
  // Direction marks are refused in the type and the request key, while free notes accept a leading
  // right-to-left mark in Arabic text.
  const Case cases[] = {
      {{{"shift_type", "Theke\u202Eetsinrednah"}}, 422},  // reads as another name
      {{{"shift_type", "\u2067Theke"}}, 422},
      {{{"request_key", "key-\u200F1"}}, 422},
      {{{"notes", "\u200Fملاحظة للفريق"}}, 201},  // free text may mix scripts
  };
  for (const auto& c : cases) {
    auto r = create(c.changes);
    EXPECT_EQ(r.status, c.status) << c.changes.dump() << ": " << r.body;
    // Each refusal names the writing direction in its detail.
    if (c.status == 422) {
      EXPECT_NE(r.detail().find("Schreibrichtung"), std::string::npos) << r.body;
    }
  }
  // Staff display names follow the same rule on the owner's route, and the refusal names
  // display_name as its field.
  auto person =
      service.post("/api/v1/sv/owner/staff",
                   {{"display_name", "Anna \u202Eregnif"}, {"role", "staff"}, {"pin", "135790"}},
                   v.token("manager"));
  EXPECT_EQ(person.status, 422) << person.body;
  EXPECT_EQ(person.json()["detail"]["field"], "display_name") << person.body;
}

}  // namespace
}  // namespace quillet::test
