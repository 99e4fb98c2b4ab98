// Guessing PINs over real HTTP, on SQLite and PostgreSQL: each way around the
// sign-in limit that a probe of the service found, shut; and the PIN rules
// that make choosing or changing a PIN no cheaper way to learn one.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <set>
#include <thread>
#include <vector>

#include "identity/members.hpp"
#include "support/test_service.hpp"

namespace quillet::test {
namespace {

const char* kLogin = "/api/v1/sv/auth/login";

class SignInAbuse : public ApiTest {
 protected:
  void SetUp() override {
    venue = service.create_venue("BAR1", "Bar Eins");
    other_venue = service.create_venue("BAR2", "Bar Zwei");
    owner = service.add_member(venue, "owner", "111111", "Olga", "Owner");
    staff = service.add_member(venue, "staff", "222222", "Lena", "Staff");
    manager = service.add_member(venue, "manager", "333333", "Max", "Manager");
    stranger = service.add_member(other_venue, "owner", "444444", "Sven", "Stranger");
  }
  HttpResult login(const std::string& code, const std::string& pin,
                   const std::string& staff_id = "") {
    nlohmann::json body{{"venue_code", code}, {"pin", pin}};
    if (!staff_id.empty()) body["staff_id"] = staff_id;
    return service.post(kLogin, body);
  }
  // Refused as bad input, whichever layer refuses it.
  static bool refused_as_input(const HttpResult& r) { return r.status == 400 || r.status == 422; }
  static int retry_after(const HttpResult& r) {
    auto value = r.header("retry-after");
    return value ? std::stoi(*value) : -1;
  }
  std::string venue, other_venue;
  Member owner, staff, manager, stranger;
};

// The probe signed in as the owner after 2,901 guesses on PostgreSQL: each
// "DEMO\0<n>" was a fresh code to the limit and DEMO to the database.
TEST_F(SignInAbuse, ACodeWithANulIsRefusedAndNeverAFreshLimit) {
  for (int i = 0; i < 5; ++i) ASSERT_EQ(login("BAR1", "999999").status, 401);
  ASSERT_EQ(login("BAR1", "111111").status, 429);
  // Such a code is no venue's: the right PIN gets the same answer as a wrong one.
  auto refused = [&](const HttpResult& r) { return r.status == 401 || refused_as_input(r); };
  for (int n = 0; n < 20; ++n) {
    auto r = login(std::string("BAR1\0", 5) + std::to_string(n), "111111");
    EXPECT_TRUE(refused(r)) << n << ": " << r.status << " " << r.body;
  }
  for (const std::string& code :
       {std::string("BAR1\0", 5), std::string("bar1\0 ", 6), std::string("BAR1\u202E"),
        std::string("BAR 1"), std::string(33, 'B')})
    EXPECT_TRUE(refused(login(code, "111111"))) << code;
  EXPECT_TRUE(refused_as_input(service.get("/api/v1/sv/auth/venues/BAR1%00x/staff-directory")));
  EXPECT_EQ(
      service.get("/api/v1/sv/auth/venues/" + std::string(40, 'X') + "/staff-directory").status,
      422);
  EXPECT_EQ(login("BAR1", "111111").status, 429);
}

// The probe reached an owner token after 301 guesses with no 429: a staff
// member signed in rightly between guesses, which reset the count.
TEST_F(SignInAbuse, ARightSignInBetweenGuessesBuysNoMoreGuesses) {
  int evaluated = 0, refused = 0;
  for (int i = 0; i < 20; ++i) {
    auto guess = login("BAR1", std::to_string(900000 + i));
    evaluated += guess.status == 401;
    refused += guess.status == 429;
    ASSERT_EQ(login("BAR1", "222222", staff.id).status, 200) << i;
  }
  EXPECT_EQ(evaluated, 5);
  EXPECT_EQ(refused, 15);
}

// 12 of 40 parallel wrong PINs were checked before: the count came after the check.
TEST_F(SignInAbuse, ParallelGuessesAreCheckedAtMostTheLimit) {
  for (const std::string& staff_id : {owner.id, std::string()}) {
    std::atomic<int> evaluated = 0, refused = 0;
    std::latch start(40);
    std::vector<std::thread> guesses;
    for (int i = 0; i < 40; ++i)
      guesses.emplace_back([&, i] {
        start.arrive_and_wait();
        auto status = login("BAR1", std::to_string(800000 + i), staff_id).status;
        evaluated += status == 401;
        refused += status == 429;
      });
    for (auto& g : guesses) g.join();
    EXPECT_EQ(evaluated, 5) << (staff_id.empty() ? "without a person" : "with a person");
    EXPECT_EQ(refused, 35);
  }
}

// A desktop that many share (every client 127.0.0.1): one person mistyping
// locks only that person.
TEST_F(SignInAbuse, OnePersonMistypingLocksOnlyThem) {
  for (int i = 0; i < 5; ++i) ASSERT_EQ(login("BAR1", "999999", owner.id).status, 401);
  auto locked = login("BAR1", "111111", owner.id);
  EXPECT_EQ(locked.status, 429);
  EXPECT_GT(retry_after(locked), 800);
  EXPECT_LE(retry_after(locked), 900);
  EXPECT_EQ(login("BAR1", "222222", staff.id).status, 200);
  EXPECT_EQ(login("BAR1", "333333").status, 200);
  // Without picking anyone the owner's PIN signs the owner in, and that
  // forgives the owner's own mistakes.
  EXPECT_EQ(login("BAR1", "111111").status, 200);
  EXPECT_EQ(login("BAR1", "111111", owner.id).status, 200);
}

TEST_F(SignInAbuse, AVenueTakesAtMostFiftyFailuresWhoeverIsPicked) {
  std::vector<Member> people;
  for (int i = 0; i < 10; ++i)
    people.push_back(service.add_member(venue, "staff", std::to_string(500000 + i), "Person",
                                        std::to_string(i)));
  int evaluated = 0;
  for (const auto& p : people)
    for (int i = 0; i < 6; ++i) evaluated += login("BAR1", "999999", p.id).status == 401;
  EXPECT_EQ(evaluated, 50);
  auto locked = login("BAR1", "222222", staff.id);
  EXPECT_EQ(locked.status, 429);
  EXPECT_GT(retry_after(locked), 0);
  EXPECT_EQ(login("BAR2", "444444").status, 200);
}

// A person id of another venue answered 409 and an unknown code 401: that
// told which codes exist.
TEST_F(SignInAbuse, NothingTellsAKnownCodeFromAnUnknownOne) {
  struct Case {
    const char* what;
    std::string code, pin, staff_id;
  };
  const Case cases[] = {
      {"person of another venue", "BAR1", "444444", stranger.id},
      {"person of no venue", "BAR1", "444444", "0123456789abcdef0123456789abcdef"},
      {"unknown code with a person", "NOPE", "111111", owner.id},
      {"unknown code", "NOPE", "111111", ""},
      {"known code, wrong PIN", "BAR1", "999998", ""},
  };
  const auto expected = login("NOPE", "222222");
  ASSERT_EQ(expected.status, 401);
  for (const auto& c : cases) {
    auto r = login(c.code, c.pin, c.staff_id);
    EXPECT_EQ(r.status, 401) << c.what;
    EXPECT_EQ(r.body, expected.body) << c.what;
  }
  // The directory's limit counts unknown codes like known ones.
  int answered = 0;
  for (int i = 0; i < 70; ++i) {
    auto code = i % 2 ? std::string("BAR1") : "NOPE" + std::to_string(i);
    if (service.get("/api/v1/sv/auth/venues/" + code + "/staff-directory").status == 200)
      ++answered;
  }
  EXPECT_EQ(answered, 60);
}

// 16 sign-in loops pushed ordinary reads from 0.4 ms to 550 ms: right PINs
// cost as much as wrong ones, so they are limited per address too.
TEST_F(SignInAbuse, RightSignInsAreLimitedPerAddress) {
  int signed_in = 0;
  HttpResult last;
  for (int i = 0; i < 61; ++i) {
    last = login("BAR1", i % 2 ? "111111" : "222222");
    signed_in += last.status == 200;
  }
  EXPECT_EQ(signed_in, 60);
  EXPECT_EQ(last.status, 429);
  EXPECT_GT(retry_after(last), 0);
  EXPECT_LE(retry_after(last), 60);
}

// --- choosing and changing PINs ----------------------------------------------

TEST_F(SignInAbuse, APinRefusedAsTakenCountsLikeAFailedSignIn) {
  auto manager_token = service.sign_in("BAR1", "333333");
  auto create = [&](const std::string& pin) {
    return service.post("/api/v1/sv/owner/staff", {{"display_name", "Neu Person"}, {"pin", pin}},
                        manager_token);
  };
  EXPECT_EQ(create("12345").status, 422);   // not six digits: refused, not counted
  EXPECT_EQ(create("444444").status, 201);  // another venue's PIN is free here
  EXPECT_EQ(create("222222").status, 409);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(create("111111").status, 409) << i;
  auto locked = create("111111");
  EXPECT_EQ(locked.status, 429);
  EXPECT_GT(retry_after(locked), 800);
  EXPECT_EQ(create("765432").status, 429) << "a free PIN too, until the window passes";

  // The owner chooses under their own count; changing one's own PIN counts too.
  auto owner_token = service.sign_in("BAR1", "111111");
  EXPECT_EQ(service
                .post("/api/v1/sv/owner/staff",
                      {{"display_name", "Zweite Person"}, {"pin", "765432"}}, owner_token)
                .status,
            201);
  auto staff_token = service.sign_in("BAR1", "222222", staff.id);
  auto change = [&](const std::string& next) {
    return service.post("/api/v1/sv/venue/pin", {{"current_pin", "222222"}, {"new_pin", next}},
                        staff_token);
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(change("333333").status, 409) << i;
  EXPECT_EQ(change("333333").status, 429);
  EXPECT_EQ(change("818181").status, 429);
}

TEST_F(SignInAbuse, AManagerCreatesNoOneAboveThemAndEveryPinIsSixDigits) {
  auto manager_token = service.sign_in("BAR1", "333333");
  auto staff_token = service.sign_in("BAR1", "222222");
  const std::string path = "/api/v1/sv/owner/staff";
  EXPECT_EQ(
      service.post(path, {{"display_name", "Anna Alt"}, {"pin", "1234"}}, manager_token).status,
      422);
  EXPECT_EQ(
      service.post(path, {{"display_name", "Anna Alt"}, {"pin", "12345678"}}, manager_token).status,
      422);
  EXPECT_EQ(
      service.post(path, {{"display_name", "Anna Alt"}, {"pin", "61616a"}}, manager_token).status,
      422);
  EXPECT_EQ(service
                .post(path, {{"display_name", "Anna Alt"}, {"pin", "616161"}, {"role", "owner"}},
                      manager_token)
                .status,
            403);
  EXPECT_EQ(
      service.post(path, {{"display_name", "Anna Alt"}, {"pin", "616161"}}, staff_token).status,
      403);

  auto created = service.post(
      path, {{"display_name", "  Anna Maria Alt "}, {"pin", "616161"}, {"role", "bartender"}},
      manager_token);
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(created.json()["first_name"], "Anna");
  EXPECT_EQ(created.json()["last_name"], "Maria Alt");
  EXPECT_EQ(created.json()["role"], "bartender");
  EXPECT_EQ(login("BAR1", "616161", created.json()["id"].get<std::string>()).status, 200);
}

TEST_F(SignInAbuse, TheServiceSuggestsAFreePinToManagement) {
  auto manager_token = service.sign_in("BAR1", "333333");
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    auto r = service.post("/api/v1/sv/owner/staff/pin-suggestion", nlohmann::json(), manager_token);
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.header("cache-control"), "no-store");
    auto pin = r.json()["pin"].get<std::string>();
    ASSERT_EQ(pin.size(), 6u);
    EXPECT_EQ(pin.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_FALSE(pin == "111111" || pin == "222222" || pin == "333333") << pin;
    seen.insert(pin);
  }
  EXPECT_GT(seen.size(), 15u);  // random, not a sequence
  auto pin = *seen.begin();
  EXPECT_EQ(service
                .post("/api/v1/sv/owner/staff", {{"display_name", "Vorschlag"}, {"pin", pin}},
                      manager_token)
                .status,
            201);
  EXPECT_EQ(service
                .post("/api/v1/sv/owner/staff/pin-suggestion", nlohmann::json(),
                      service.sign_in("BAR1", "222222"))
                .status,
            403);
}

TEST_F(SignInAbuse, ChangingOnesPinChecksTheCurrentOneUnderTheSignInLimit) {
  auto token = service.sign_in("BAR1", "222222", staff.id);
  auto change = [&](const std::string& current, const std::string& next) {
    return service.post("/api/v1/sv/venue/pin", {{"current_pin", current}, {"new_pin", next}},
                        token);
  };
  EXPECT_EQ(change("222222", "12345").status, 422);
  for (int i = 0; i < 5; ++i) {
    auto r = change(std::to_string(900000 + i), "818181");
    EXPECT_EQ(r.status, 422) << r.body;
    EXPECT_EQ(r.json()["detail"]["field"], "current_pin");
  }
  // A borrowed session is no way round the limit: guessing stops here and at sign-in.
  EXPECT_EQ(change("222222", "818181").status, 429);
  EXPECT_EQ(login("BAR1", "222222", staff.id).status, 429);
}

// --- a new PIN or a deactivation ends the sessions ------------------------------

TEST_F(SignInAbuse, ANewPinEndsEveryEarlierSession) {
  auto desk = service.sign_in("BAR1", "222222", staff.id);
  auto phone = service.sign_in("BAR1", "222222");
  auto changed = service.post("/api/v1/sv/venue/pin",
                              {{"current_pin", "222222"}, {"new_pin", "818181"}}, desk);
  ASSERT_EQ(changed.status, 200) << changed.body;
  EXPECT_EQ(changed.header("cache-control"), "no-store");
  auto fresh = changed.json()["access_token"].get<std::string>();

  EXPECT_EQ(service.get("/api/v1/sv/staff/me", desk).status, 401);
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", phone).status, 401);
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", fresh).status, 200);
  EXPECT_EQ(login("BAR1", "222222", staff.id).status, 401);
  EXPECT_EQ(login("BAR1", "818181", staff.id).status, 200);

  // A PIN set for them (set-pin on the command line) ends sessions too.
  auto before = service.sign_in("BAR1", "333333");
  service.with_venue(venue, [&](store::VenueDb& db) {
    identity::set_pin(db, service.app().auth().pins(), manager.id, "343434");
  });
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", before).status, 401);
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", service.sign_in("BAR1", "343434")).status, 200);
}

TEST_F(SignInAbuse, ADeactivationEndsSessionsForGood) {
  auto token = service.sign_in("BAR1", "111111");
  service.set_active(owner, false);
  service.set_active(owner, true);
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", token).status, 401);
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", service.sign_in("BAR1", "111111")).status, 200);
}

}  // namespace
}  // namespace quillet::test
