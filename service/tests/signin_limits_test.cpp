// The sign-in limits on a fake clock: the attempt limiter (window, reserve
// before evaluate, bounded memory), whose attempts sign-in counts under which
// key, the PIN check pool's queue limit, and the one normal form of venue
// codes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include "auth/pin_check_pool.hpp"
#include "auth/signin_throttle.hpp"
#include "auth/token.hpp"
#include "common/attempt_limiter.hpp"
#include "identity/venue_code.hpp"

namespace quillet::auth {
namespace {

using namespace std::chrono_literals;
using common::AttemptLimiter;
using common::Limit;
using Clock = AttemptLimiter::Clock;
const Clock::time_point t0 = Clock::time_point{} + 1000h;

std::int64_t reserve_one(AttemptLimiter& l, const std::string& key, Clock::time_point now,
                         std::size_t max = 5, std::chrono::seconds window = 15min) {
  const Limit limit{key, max, window};
  return l.reserve({&limit, 1}, now);
}

TEST(AttemptLimiter, AllowsTheLimitPerSlidingWindowAndSaysHowLongToWait) {
  AttemptLimiter l(100);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reserve_one(l, "k", t0 + i * 1min), 0) << i;
  // The oldest attempt (t0) leaves the window at t0 + 15 min.
  EXPECT_EQ(reserve_one(l, "k", t0 + 5min), 600);
  EXPECT_EQ(reserve_one(l, "k", t0 + 15min - 1ms), 1);
  EXPECT_EQ(reserve_one(l, "k", t0 + 15min), 0);
  // Only one slot came free: the next waits for the attempt made at t0 + 1 min.
  EXPECT_EQ(reserve_one(l, "k", t0 + 15min + 1s), 59);
  EXPECT_EQ(reserve_one(l, "other", t0 + 5min), 0);
}

TEST(AttemptLimiter, CountsUnderAllLimitsOrUnderNone) {
  AttemptLimiter l(100);
  const std::vector<Limit> both{{"wide", 5, 15min}, {"narrow", 2, 1min}};
  EXPECT_EQ(l.reserve(both, t0), 0);
  EXPECT_EQ(l.reserve(both, t0), 0);
  EXPECT_EQ(l.reserve(both, t0 + 1s), 59);  // narrow is used up...
  // ...and the refused attempt was not counted under wide: three more fit.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reserve_one(l, "wide", t0 + 2s), 0) << i;
  EXPECT_GT(reserve_one(l, "wide", t0 + 2s), 0);
}

TEST(AttemptLimiter, ReleaseTakesBackOneAttemptAndResetForgetsAll) {
  AttemptLimiter l(100);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(reserve_one(l, "k", t0 + i * 1s), 0);
  l.release("k", t0 + 2s);
  EXPECT_EQ(reserve_one(l, "k", t0 + 10s), 0);
  EXPECT_GT(reserve_one(l, "k", t0 + 10s), 0);
  l.release("k", t0 + 99s);  // never counted: nothing changes
  EXPECT_GT(reserve_one(l, "k", t0 + 10s), 0);
  l.reset("k");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reserve_one(l, "k", t0 + 11s), 0) << i;
}

TEST(AttemptLimiter, ParallelAttemptsCannotPassTheLimitTogether) {
  AttemptLimiter l(100);
  std::atomic<int> admitted = 0;
  std::latch start(40);
  std::vector<std::thread> threads;
  for (int i = 0; i < 40; ++i)
    threads.emplace_back([&] {
      start.arrive_and_wait();
      if (reserve_one(l, "k", Clock::now()) == 0) ++admitted;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(admitted, 5);
}

TEST(AttemptLimiter, HoldsAtMostMaxKeysAndKeepsTheKeysInUse) {
  AttemptLimiter l(1000);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(reserve_one(l, "attacked", t0), 0);
  ASSERT_EQ(reserve_one(l, "quiet", t0), 0);
  // 100,000 other keys, with an attempt on the attacked key after every 500:
  // the table stays at its size, the attacked key stays locked, the quiet one
  // (used once, long ago) is the one forgotten.
  for (int i = 0; i < 100000; ++i) {
    reserve_one(l, "key-" + std::to_string(i), t0 + 1s);
    if (i % 500 == 0) {
      EXPECT_GT(reserve_one(l, "attacked", t0 + 1s), 0) << i;
    }
    ASSERT_LE(l.size(), 1000u);
  }
  EXPECT_EQ(l.size(), 1000u);
  EXPECT_GT(reserve_one(l, "attacked", t0 + 2s), 0);
  for (int i = 0; i < 4; ++i) reserve_one(l, "quiet", t0 + 2s);
  EXPECT_EQ(reserve_one(l, "quiet", t0 + 2s), 0);  // a fifth attempt: its first was forgotten
}

TEST(AttemptLimiter, DropsKeysWhoseWindowHasPassed) {
  AttemptLimiter l(1000);
  for (int i = 0; i < 500; ++i) reserve_one(l, "old-" + std::to_string(i), t0);
  ASSERT_EQ(l.size(), 500u);
  for (int i = 0; i < 300; ++i) reserve_one(l, "new-" + std::to_string(i), t0 + 16min);
  // Each call drops up to two expired keys: 250 calls clear the 500 old ones.
  EXPECT_EQ(l.size(), 300u);
}

TEST(AttemptLimiter, RefusesKeysLongerThanTheCap) {
  AttemptLimiter l(10);
  EXPECT_NO_THROW(reserve_one(l, std::string(AttemptLimiter::kMaxKeyLength, 'k'), t0));
  EXPECT_THROW(reserve_one(l, std::string(AttemptLimiter::kMaxKeyLength + 1, 'k'), t0),
               std::invalid_argument);
  EXPECT_THROW(reserve_one(l, std::string(4 << 20, 'k'), t0), std::invalid_argument);
  EXPECT_EQ(l.size(), 1u);
}

// --- whose failures sign-in counts ------------------------------------------

SignInAttempt with_person(const std::string& code, const std::string& staff_id,
                          const std::string& address) {
  return {code, staff_id, address};
}
SignInAttempt without_person(const std::string& code, const std::string& address) {
  return {code, std::nullopt, address};
}

TEST(SignInThrottle, APersonsMistakesLockOnlyThatPersonOnASharedAddress) {
  SignInThrottle s;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(s.reserve(with_person("BAR", "anna", "127.0.0.1"), t0), 0);
  const auto wait = s.reserve(with_person("BAR", "anna", "127.0.0.1"), t0 + 1s);
  EXPECT_GT(wait, 890);
  EXPECT_LE(wait, 900);
  EXPECT_GT(s.reserve(with_person("BAR", "anna", "10.0.0.9"), t0 + 1s), 0);  // any address
  EXPECT_EQ(s.reserve(with_person("BAR", "bernd", "127.0.0.1"), t0 + 1s), 0);
  EXPECT_EQ(s.reserve(without_person("BAR", "127.0.0.1"), t0 + 1s), 0);
  EXPECT_EQ(s.reserve(with_person("OTHER", "anna", "127.0.0.1"), t0 + 1s), 0);
}

TEST(SignInThrottle, WithoutAPersonFailuresCountPerVenueAndAddress) {
  SignInThrottle s;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(s.reserve(without_person("BAR", "10.0.0.1"), t0), 0);
  EXPECT_GT(s.reserve(without_person("BAR", "10.0.0.1"), t0), 0);
  EXPECT_EQ(s.reserve(without_person("BAR", "10.0.0.2"), t0), 0);
  EXPECT_EQ(s.reserve(without_person("OTHER", "10.0.0.1"), t0), 0);
  EXPECT_EQ(s.reserve(with_person("BAR", "anna", "10.0.0.1"), t0), 0);
  EXPECT_EQ(s.reserve(without_person("BAR", "10.0.0.1"), t0 + 15min), 0);
}

TEST(SignInThrottle, AVenueTakesAtMostItsCeilingFromAnyNumberOfAddresses) {
  SignInThrottle s;
  int admitted = 0;
  for (int a = 0; a < 50; ++a)
    for (int i = 0; i < 5; ++i)
      if (s.reserve(without_person("BAR", "127.0.0." + std::to_string(a)), t0) == 0) ++admitted;
  EXPECT_EQ(admitted, 50);
  EXPECT_GT(s.reserve(with_person("BAR", "anna", "127.0.0.99"), t0), 0);
  EXPECT_EQ(s.reserve(without_person("OTHER", "127.0.0.99"), t0), 0);
}

TEST(SignInThrottle, ARightPinForgivesOnlyThatPersonsFailures) {
  SignInThrottle s;
  const auto anna = with_person("BAR", "anna", "127.0.0.1");
  const auto nobody = without_person("BAR", "127.0.0.1");
  for (int i = 0; i < 4; ++i) ASSERT_EQ(s.reserve(anna, t0), 0);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(s.reserve(nobody, t0), 0);

  // A right PIN without a person, matching Anna: her failures go, the four
  // without a person stay; the right attempt itself counts as no failure.
  ASSERT_EQ(s.reserve(nobody, t0 + 1s), 0);
  s.succeeded(nobody, "anna", t0 + 1s);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.reserve(anna, t0 + 2s), 0) << i;
  EXPECT_EQ(s.reserve(nobody, t0 + 2s), 0);
  EXPECT_GT(s.reserve(nobody, t0 + 2s), 0);

  // Signing in right between guesses never buys more guesses under the venue.
  SignInThrottle t;
  int evaluated = 0;
  for (int i = 0; i < 100; ++i) {
    if (t.reserve(nobody, t0 + i * 1s) == 0) ++evaluated;
    if (t.reserve(with_person("BAR", "staff", "127.0.0.1"), t0 + i * 1s) == 0)
      t.succeeded(with_person("BAR", "staff", "127.0.0.1"), "staff", t0 + i * 1s);
  }
  EXPECT_EQ(evaluated, 5);
}

TEST(SignInThrottle, RightSignInsCountTowardTheAddressRate) {
  SignInThrottle s;
  const auto rate = s.rules().sign_ins_per_address;
  for (std::size_t i = 0; i < rate.max_attempts; ++i) {
    auto attempt = with_person("BAR", "p" + std::to_string(i % 7), "127.0.0.1");
    ASSERT_EQ(s.reserve(attempt, t0), 0) << i;
    s.succeeded(attempt, *attempt.staff_id, t0);
  }
  EXPECT_EQ(s.reserve(with_person("BAR", "p1", "127.0.0.1"), t0 + 1s), 59);
  EXPECT_EQ(s.reserve(with_person("BAR", "p1", "127.0.0.2"), t0 + 1s), 0);
  EXPECT_EQ(s.reserve(with_person("BAR", "p1", "127.0.0.1"), t0 + rate.window), 0);
}

TEST(SignInThrottle, AWithdrawnAttemptCountsNowhere) {
  SignInThrottle s({{1, 15min}, {1, 15min}, {1, 15min}, {1, 1min}});
  const auto attempt = without_person("BAR", "127.0.0.1");
  ASSERT_EQ(s.reserve(attempt, t0), 0);
  ASSERT_GT(s.reserve(attempt, t0), 0);
  s.withdraw(attempt, t0);
  EXPECT_EQ(s.reserve(attempt, t0), 0);
  EXPECT_EQ(s.keys_held(), 3u);
}

// --- the PIN check pool --------------------------------------------------------

TEST(PinCheckPool, AnswersWithTheChecksResult) {
  PinCheckPool pool(2, 4);
  EXPECT_EQ(pool.run([] { return true; }), std::optional<bool>(true));
  EXPECT_EQ(pool.run([] { return false; }), std::optional<bool>(false));
}

TEST(PinCheckPool, RefusesAtOnceWhenTheQueueIsFull) {
  PinCheckPool pool(1, 0);
  std::latch running(1), release(1);
  std::thread busy([&] {
    pool.run([&] {
      running.count_down();
      release.wait();
      return true;
    });
  });
  running.wait();  // the one thread is busy and nothing may wait
  EXPECT_EQ(pool.run([] { return true; }), std::nullopt);
  release.count_down();
  busy.join();
  EXPECT_EQ(pool.run([] { return true; }), std::optional<bool>(true));
}

// --- tokens carry the credential version ------------------------------------

TEST(Token, CarriesTheCredentialVersion) {
  TokenSigner signer(std::string(40, 'k'));
  const std::int64_t now = 1'800'000'000;
  for (std::int64_t version : {0, 1, 7}) {
    auto verified = signer.verify(signer.issue("staff1", "venue1", version, now, 3600), now);
    ASSERT_EQ(verified.verdict, TokenVerdict::ok);
    EXPECT_EQ(verified.claims.credential_version, version);
  }
}

}  // namespace
}  // namespace quillet::auth

namespace quillet::identity {
namespace {

TEST(VenueCode, OneNormalFormOrNone) {
  struct Case {
    std::string typed;
    std::optional<std::string> normal;
  };
  const Case cases[] = {
      {"DEMO", "DEMO"},
      {"  demo\t", "DEMO"},
      {"bar-1", "BAR-1"},
      {"AB", "AB"},
      {std::string(32, 'X'), std::string(32, 'X')},
      {std::string("DEMO\0"
                   "123",
                   8),
       std::nullopt},
      {std::string("DEMO\0", 5), std::nullopt},
      {"A", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {std::string(33, 'X'), std::nullopt},
      {std::string(40, ' ') + "DEMO" + std::string(40, ' '), std::nullopt},
      {std::string(4 << 20, 'X'), std::nullopt},
      {"DE MO", std::nullopt},
      {"DEMO_1", std::nullopt},
      {"DÉMO", std::nullopt},
      {"DEMO\u202E", std::nullopt},
      {"DEMO%00", std::nullopt},
      {"DEMO'--", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(normal_venue_code(c.typed), c.normal) << c.typed.substr(0, 40);
}

}  // namespace
}  // namespace quillet::identity
