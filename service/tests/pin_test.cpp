/*
 * Covers the PIN rules: the six-digit format, Argon2id hashes with a fresh salt, a deterministic
 * lookup value keyed by the hasher's key, venue and PIN, the names of the hash cost levels, and
 * the attempt limiter's sliding window per key.
 */
#include <gtest/gtest.h>

#include "common/attempt_limiter.hpp"
#include "identity/pin.hpp"

using namespace quillet::identity;

// Only exactly six ASCII digits pass: a short or long string, a letter, a space, a sign, the empty
// string and the six Arabic-Indic digits are all refused.
TEST(Pin, ExactlySixDigits) {
  const std::pair<const char*, bool> cases[] = {
      {"123456", true}, {"000000", true}, {"12345", false},  {"1234567", false}, {"12345a", false},
      {" 12345", false}, {"", false},     {"12 456", false}, {"١٢٣٤٥٦", false},  {"-12345", false}};
  for (const auto& [pin, valid] : cases) EXPECT_EQ(is_valid_pin(pin), valid) << pin;
}

TEST(Pin, HashVerifiesOnlyTheSamePin) {
  PinHasher hasher(std::string(40, 'p'), pin_hash_cost("min"));
  auto h = hasher.hash("123456");
  // rfind with position 0 checks for a prefix, so the hash string must start with $argon2id$.
  EXPECT_EQ(h.rfind("$argon2id$", 0), 0u);
  EXPECT_TRUE(hasher.verify("123456", h));
  EXPECT_FALSE(hasher.verify("123457", h));
  // Hashing the same PIN twice gives different strings, yet each still verifies.
  EXPECT_NE(hasher.hash("123456"), h);  // salted
}

TEST(Pin, LookupDependsOnKeyVenueAndPin) {
  PinHasher a(std::string(40, 'p'), pin_hash_cost("min"));
  PinHasher b(std::string(40, 'q'), pin_hash_cost("min"));
  // Unlike hash, lookup gives the same value for the same inputs, and a different value when any
  // of key, venue or PIN changes.
  EXPECT_EQ(a.lookup("v1", "123456"), a.lookup("v1", "123456"));
  EXPECT_NE(a.lookup("v1", "123456"), a.lookup("v2", "123456"));
  EXPECT_NE(a.lookup("v1", "123456"), a.lookup("v1", "123457"));
  EXPECT_NE(a.lookup("v1", "123456"), b.lookup("v1", "123456"));
  EXPECT_EQ(a.lookup("v1", "123456").size(), 64u);
}

TEST(Pin, HashCostNames) {
  // The empty name and the named levels are accepted. An unknown name throws invalid_argument.
  EXPECT_NO_THROW(pin_hash_cost(""));
  EXPECT_NO_THROW(pin_hash_cost("interactive"));
  EXPECT_NO_THROW(pin_hash_cost("moderate"));
  EXPECT_THROW(pin_hash_cost("cheap"), std::invalid_argument);
}

TEST(AttemptLimiter, BlocksAfterTheLimitUntilTheOldestAttemptLeavesTheWindow) {
  quillet::common::AttemptLimiter limiter(100);
  auto t0 = quillet::common::AttemptLimiter::Clock::time_point{} + std::chrono::hours(1);
  // Counts an attempt when allowed; otherwise the seconds to wait.
  auto attempt = [&](const std::string& key, auto at) {
    const quillet::common::Limit limit{key, 5, std::chrono::minutes(15)};
    return limiter.reserve({&limit, 1}, at);
  };
  // Attempts at t0 and at +1, +2 and +3 minutes are counted. The one at +4 is the fifth and still
  // allowed, so it returns 0.
  for (int i = 0; i < 4; ++i) attempt("k", t0 + std::chrono::minutes(i));
  EXPECT_EQ(attempt("k", t0 + std::chrono::minutes(4)), 0);
  // Five attempts between t0 and t0+4min: blocked until t0+15min.
  EXPECT_EQ(attempt("k", t0 + std::chrono::minutes(5)), 10 * 60);
  // Each key has its own count.
  EXPECT_EQ(attempt("other", t0 + std::chrono::minutes(5)), 0);
  // At +15 the attempt from t0 has left the window, so only four remain and the attempt is
  // allowed.
  EXPECT_EQ(attempt("k", t0 + std::chrono::minutes(15)), 0);
  limiter.reset("k");
  // reset clears the key's count, so even +5 is allowed again.
  EXPECT_EQ(attempt("k", t0 + std::chrono::minutes(5)), 0);
}
