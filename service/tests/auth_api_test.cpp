// Sign-in, the staff directory and the bearer-token check, over real HTTP.
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "auth/token.hpp"
#include "http/http_error.hpp"
#include "support/test_service.hpp"

namespace quillet::test {
namespace {

// Every sign-in in this file is posted to this path.
const char* kLogin = "/api/v1/sv/auth/login";

// Sets up two venues. The first holds an active owner, an active server and a deactivated
// bartender; the second holds its own owner. Each member has a distinct six-digit PIN, so the
// cases below can aim a PIN at the wrong person or the wrong venue.
class SignIn : public ApiTest {
 protected:
  void SetUp() override {
    venue = service.create_venue("BAR1", "Bar Eins");
    other_venue = service.create_venue("BAR2", "Bar Zwei");
    owner = service.add_member(venue, "owner", "111111", "Olga", "Owner");
    waiter = service.add_member(venue, "server", "222222", "Willi", "Waiter");
    gone = service.add_member(venue, "bartender", "333333", "Gert", "Gone", /*active=*/false);
    stranger = service.add_member(other_venue, "owner", "444444", "Sven", "Stranger");
  }
  // staff_id is only added when it is non-empty, so "no person" means the key is absent from the
  // body, not sent as an empty string.
  HttpResult login(const std::string& code, const std::string& pin, const std::string& staff_id = "") {
    nlohmann::json body{{"venue_code", code}, {"pin", pin}};
    if (!staff_id.empty()) body["staff_id"] = staff_id;
    return service.post(kLogin, body);
  }
  std::string venue, other_venue;
  Member owner, waiter, gone, stranger;
};

// Without staff_id, the PIN alone must pick out a member of the venue; with it, the PIN must
// belong to that person. 403 appears only when the right PIN of a deactivated member is given. A
// wrong PIN for the same member stays 401, so a guess learns nothing about the account's state.
TEST_F(SignIn, AnswersForEachSituation) {
  struct Case {
    const char* what;
    std::string code, pin, staff_id;
    int status;
  };
  const Case cases[] = {
      {"right PIN, no person", "BAR1", "222222", "", 200},
      {"right PIN, with person", "BAR1", "222222", waiter.id, 200},
      {"code trimmed and upper-cased", "  bar1 ", "111111", "", 200},
      {"wrong PIN, no person", "BAR1", "999999", "", 401},
      {"wrong PIN, with person", "BAR1", "999999", waiter.id, 401},
      {"another member's PIN with a person", "BAR1", "111111", waiter.id, 401},
      {"PIN of another venue", "BAR1", "444444", "", 401},
      {"unknown venue", "NOPE", "222222", "", 401},
      {"PIN not six digits", "BAR1", "22222", "", 401},
      {"deactivated, right PIN, no person", "BAR1", "333333", "", 403},
      {"deactivated, right PIN, with person", "BAR1", "333333", gone.id, 403},
      {"deactivated, wrong PIN", "BAR1", "999998", gone.id, 401},
      {"person of another venue", "BAR1", "444444", stranger.id, 401},
      {"person that does not exist", "BAR1", "222222", "00000000000000000000000000000000", 401},
  };
  for (const auto& c : cases) {
    auto r = login(c.code, c.pin, c.staff_id);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
    // Every refusal must explain itself, so any non-200 answer needs a non-empty detail.
    EXPECT_FALSE(r.detail().empty() && r.status != 200) << c.what;
    // A success counts as no failure, and the table's failures per person and
    // per venue and address stay under the limit.
    ASSERT_EQ(login("BAR1", "111111").status, 200);
  }
  // An unknown venue and a wrong PIN are indistinguishable.
  EXPECT_EQ(login("NOPE", "222222").detail(), login("BAR1", "999997").detail());
}

// The keys are sorted before comparing, so the check does not depend on JSON object order. The
// exact list means that any extra field in the sign-in answer, such as a hash or a personnel
// field, fails the test.
TEST_F(SignIn, AnswerCarriesTokenAndExactlyTheOwnRecord) {
  auto r = login("BAR1", "222222");
  ASSERT_EQ(r.status, 200) << r.body;
  auto j = r.json();
  auto staff = j["staff"];
  std::vector<std::string> keys;
  for (auto it = staff.begin(); it != staff.end(); ++it) keys.push_back(it.key());
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"display_name", "email", "first_name", "id", "language", "last_name",
                                            "phone", "role", "venue_id"}));
  EXPECT_EQ(staff["id"], waiter.id);
  EXPECT_EQ(staff["role"], "server");
  EXPECT_EQ(staff["venue_id"], venue);
  EXPECT_EQ(staff["display_name"], "Willi Waiter");

  auto token = j["access_token"].get<std::string>();
  // The token is three dot-separated parts. a is the first dot and b the second, and the payload
  // is the base64url text between them.
  auto a = token.find('.'), b = token.find('.', a + 1);
  ASSERT_NE(b, std::string::npos);
  std::string payload_json;
  ASSERT_TRUE(auth::base64url_decode(token.substr(a + 1, b - a - 1), payload_json));
  auto payload = nlohmann::json::parse(payload_json);
  EXPECT_EQ(payload["sub"], waiter.id);
  EXPECT_EQ(payload["venue_id"], venue);
  // The token must expire 43200 s (12 hours) after issue, allowing 5 s for the time the request
  // took.
  EXPECT_NEAR(payload["exp"].get<double>(), double(std::time(nullptr) + 43200), 5.0);

  // /staff/me is the very same record.
  auto me = service.get("/api/v1/sv/staff/me", token);
  ASSERT_EQ(me.status, 200);
  EXPECT_EQ(me.json(), staff);
}

// Five wrong PINs without a person block the venue code, and even the right PIN then gets 429. A
// Retry-After from 801 to 900 s fits a 900 s (15-minute) window of which a few seconds have
// already passed.
TEST_F(SignIn, TooManyFailuresAnswer429UntilTheWindowPasses) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(login("BAR1", "999999").status, 401);
  auto blocked = login("BAR1", "222222");  // even the right PIN
  EXPECT_EQ(blocked.status, 429);
  auto retry = blocked.header("retry-after");
  ASSERT_TRUE(retry);
  EXPECT_GT(std::stoi(*retry), 800);
  EXPECT_LE(std::stoi(*retry), 900);
  // Another person's right PIN still signs in: the failures were no one's.
  EXPECT_EQ(login("BAR1", "222222", waiter.id).status, 200);
  // Counted per venue code: another venue is not locked.
  EXPECT_EQ(login("BAR2", "444444").status, 200);
}

// Four failures stay one short of the five that block in the test above. Without the reset in
// between, the second round would reach 8 failures and be refused.
TEST_F(SignIn, SuccessResetsTheFailureCount) {
  // The person's own count: failures without a person stay (signin_abuse_api_test).
  for (int i = 0; i < 4; ++i) EXPECT_EQ(login("BAR1", "999999", owner.id).status, 401);
  EXPECT_EQ(login("BAR1", "111111", owner.id).status, 200);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(login("BAR1", "999999", owner.id).status, 401);
  EXPECT_EQ(login("BAR1", "111111", owner.id).status, 200);
}

// status_of turns a thrown HttpError into its status and returns 0 when nothing was thrown. A PIN
// already used in the venue gives 409, the same PIN in another venue is accepted, and a five-digit
// PIN or the unknown role "chef" gives 422.
TEST_F(SignIn, PinsAreUniqueAmongAVenuesMembers) {
  auto status_of = [](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const http::HttpError& e) {
      return e.status();
    }
    return 0;
  };
  EXPECT_EQ(status_of([&] { service.add_member(venue, "cook", "222222"); }), 409);
  // A deactivated member keeps their PIN: handing it on would let them sign in as someone else.
  EXPECT_EQ(status_of([&] { service.add_member(venue, "cook", "333333"); }), 409);
  EXPECT_EQ(status_of([&] { service.add_member(other_venue, "cook", "222222"); }), 0);
  EXPECT_EQ(status_of([&] { service.add_member(venue, "cook", "12345"); }), 422);
  EXPECT_EQ(status_of([&] { service.add_member(venue, "chef", "555555"); }), 422);
}

// An empty field means no single field is to blame, and only a non-empty detail is required.
// Otherwise detail must be an object whose field names the culprit and whose message mentions it.
TEST_F(SignIn, MalformedBodiesAnswer422NamingTheField) {
  struct Case {
    const char* what;
    std::string body;
    const char* field;
  };
  const Case cases[] = {
      {"empty body", "", ""},
      {"not JSON", "{\"venue_code\":", ""},
      {"an array", "[]", ""},
      {"missing pin", R"({"venue_code":"BAR1"})", "pin"},
      {"missing code", R"({"pin":"111111"})", "venue_code"},
      {"pin as a number", R"({"venue_code":"BAR1","pin":111111})", "pin"},
      {"staff_id as a number", R"({"venue_code":"BAR1","pin":"111111","staff_id":7})", "staff_id"},
  };
  for (const auto& c : cases) {
    auto r = service.request("POST", kLogin, c.body, {{"Content-Type", "application/json"}});
    EXPECT_EQ(r.status, 422) << c.what << ": " << r.body;
    auto detail = r.json()["detail"];
    // *c.field is the first character, so this branch runs only for a non-empty field name.
    if (*c.field) {
      EXPECT_EQ(detail["field"], c.field) << c.what;
      EXPECT_NE(detail["message"].get<std::string>().find(c.field), std::string::npos) << c.what;
    } else {
      EXPECT_FALSE(r.detail().empty()) << c.what;
    }
  }
  // The client sends Content-Type on body-less POSTs: an empty body is no body.
  auto empty = service.request("POST", kLogin, "", {{"Content-Type", "application/json"}});
  // Sending Content-Type with no body must still be reported as a missing body rather than as
  // broken JSON.
  EXPECT_NE(empty.detail().find("body required"), std::string::npos) << empty.body;
}

// The venue code is given in lower case here, so the lookup must ignore case. Only the owner and
// the waiter are listed, and each entry may carry only the six public keys.
TEST_F(SignIn, StaffDirectoryListsActiveMembersWithPublicFieldsOnly) {
  auto r = service.get("/api/v1/sv/auth/venues/bar1/staff-directory");
  ASSERT_EQ(r.status, 200) << r.body;
  auto list = r.json();
  ASSERT_TRUE(list.is_array());
  ASSERT_EQ(list.size(), 2u);  // the deactivated member is left out
  std::set<std::string> ids;
  for (const auto& e : list) {
    ids.insert(e["staff_id"].get<std::string>());
    for (auto it = e.begin(); it != e.end(); ++it) {
      static const std::set<std::string> allowed{"staff_id", "display_name", "role_label", "avatar_url", "initials",
                                                 "sort_order"};
      EXPECT_TRUE(allowed.count(it.key())) << "unexpected field " << it.key();
    }
  }
  EXPECT_EQ(ids, (std::set<std::string>{owner.id, waiter.id}));
  for (const auto& e : list) {
    if (e["staff_id"] == waiter.id) {
      // The initials come from first and last name: Willi Waiter gives "WW".
      EXPECT_EQ(e["initials"], "WW");
    }
  }

  // An unknown code answers 200 with an empty array, not 404.
  auto unknown = service.get("/api/v1/sv/auth/venues/NOPE/staff-directory");
  EXPECT_EQ(unknown.status, 200);
  EXPECT_EQ(unknown.json(), nlohmann::json::array());
}

TEST_F(SignIn, StaffDirectoryIsRateLimitedPerAddress) {
  int last = 0;
  // Each request names a different code, so the limit must count requests per address, not per
  // code. The loop stops at the first 429, and 61 requests are the most it sends.
  for (int i = 0; i < 61 && last != 429; ++i) last = service.get("/api/v1/sv/auth/venues/X" + std::to_string(i) + "/staff-directory").status;
  EXPECT_EQ(last, 429);
}

// Gives each test one member and a token from a real sign-in.
class Tokens : public ApiTest {
 protected:
  void SetUp() override {
    venue = service.create_venue("BAR1");
    member = service.add_member(venue, "staff", "222222", "Lena", "Hoffmann");
    token = service.sign_in("BAR1", "222222");
  }
  std::string venue;
  Member member;
  std::string token;
};

// tampered changes one character three places after the first dot, inside the payload, to 'x' or
// 'y', whichever differs. other_key signs with a different 48-byte key. The expired token was
// issued 7200 s ago with a 3600 s lifetime, so it lapsed an hour ago.
TEST_F(Tokens, EveryBadTokenAnswers401WithADetail) {
  auto& tokens = service.app().auth().tokens();
  auto now = std::int64_t(std::time(nullptr));
  auth::TokenSigner other_key(std::string(48, 'z'));
  auto a = token.find('.');
  std::string tampered = token;
  tampered[a + 3] = tampered[a + 3] == 'x' ? 'y' : 'x';

  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"no header", std::nullopt},
      {"not a bearer token", "Basic dXNlcjpwYXNz"},
      {"empty bearer", "Bearer "},
      {"garbage", "Bearer abc"},
      {"tampered payload", "Bearer " + tampered},
      {"another key", "Bearer " + other_key.issue(member.id, venue, 0, now, 3600)},
      {"expired", "Bearer " + tokens.issue(member.id, venue, 0, now - 7200, 3600)},
      {"person of no venue", "Bearer " + tokens.issue("nobody", venue, 0, now, 3600)},
      {"venue that is not the person's", "Bearer " + tokens.issue(member.id, "elsewhere", 0, now, 3600)},
  };
  for (const auto& [what, header] : cases) {
    Headers h;
    if (header) h.emplace_back("Authorization", *header);
    auto r = service.request("GET", "/api/v1/sv/staff/me", "", h);
    EXPECT_EQ(r.status, 401) << what;
    EXPECT_FALSE(r.detail().empty()) << what;
  }
  // The untouched token still succeeds, so each 401 above comes from its own case and not from the
  // fixture.
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", token).status, 200);
}

// The same token is used before and after deactivation, so the active flag must be read on every
// request. Reactivating the member does not revive a token issued before the deactivation.
TEST_F(Tokens, DeactivationTakesEffectAtTheNextRequest) {
  ASSERT_EQ(service.get("/api/v1/sv/staff/me", token).status, 200);
  service.set_active(member, false);
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", token).status, 401);
  service.set_active(member, true);
  // Deactivation ended the token: coming back needs a new sign-in.
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", token).status, 401);
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", service.sign_in("BAR1", "222222")).status, 200);
}

// The token stays the same while the role changes, so the role must be looked up per request. Once
// the role is manager, the same list shows hourly_rate.
TEST_F(Tokens, RoleChangeTakesEffectAtTheNextRequest) {
  // Pay fields of colleagues are shown to roles that handle pay only.
  auto first = service.get("/api/v1/sv/staff/list", token).json();
  ASSERT_FALSE(first.empty());
  EXPECT_FALSE(first[0].contains("hourly_rate"));
  service.set_role(member, "manager");
  auto second = service.get("/api/v1/sv/staff/list", token).json();
  EXPECT_TRUE(second[0].contains("hourly_rate"));
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", token).json()["role"], "manager");
}

// Keys, tokens and PINs never reach the log.
TEST_F(Tokens, LogLinesCarryNoSecrets) {
  // stderr is flushed before fd 2 is pointed at a temporary file, and again before it is restored,
  // so no buffered output lands in the wrong place.
  char path[] = "/tmp/quillet-log-XXXXXX";
  int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  std::fflush(stderr);
  int saved = ::dup(2);
  ::dup2(fd, 2);
  auto fresh = service.sign_in("BAR1", "222222");
  service.post(kLogin, {{"venue_code", "BAR1"}, {"pin", "987654"}});
  service.get("/api/v1/sv/staff/me", fresh);
  service.get("/api/v1/sv/auth/venues/BAR1/staff-directory");
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  ::close(fd);
  std::ifstream in(path);
  std::stringstream log;
  log << in.rdbuf();
  ::unlink(path);
  auto text = log.str();
  // The staff-directory line must show the route template with {code} rather than the venue code
  // itself.
  EXPECT_NE(text.find("POST /api/v1/sv/auth/login 200"), std::string::npos) << text;
  EXPECT_NE(text.find("/auth/venues/{code}/staff-directory"), std::string::npos) << text;
  // The venue code BAR1 is treated as a secret as well, next to the token and both PINs.
  for (const std::string& secret : {fresh, std::string("222222"), std::string("987654"), std::string("BAR1")})
    EXPECT_EQ(text.find(secret), std::string::npos) << "log shows " << secret << ":\n" << text;
}

}  // namespace
}  // namespace quillet::test
