#pragma once
// How many PIN guesses sign-in allows, and whose they are. Failures count per
// (venue code, person) when a person was picked, per (venue code, client
// address) otherwise, and always toward the venue code's ceiling across all
// addresses; so one person mistyping on a desktop that many share (behind one
// address, or every client 127.0.0.1) locks out only that person, while
// nobody gets more than the ceiling's guesses at a venue from any number of
// addresses. Every sign-in, right or wrong, also counts toward its address's
// rate, so that no address keeps the PIN checks busy.
//
// Keys are built from the checked venue code, staff id and address alone,
// before anything is looked up: an unknown venue code is counted exactly like
// a known one, so the limits tell nothing about which codes exist.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/attempt_limiter.hpp"

namespace quillet::auth {

struct AttemptRule {
  std::size_t max_attempts;
  std::chrono::seconds window;
};

struct SignInRules {
  AttemptRule per_person{5, std::chrono::minutes(15)};
  AttemptRule per_address{5, std::chrono::minutes(15)};
  AttemptRule per_venue{50, std::chrono::minutes(15)};
  AttemptRule sign_ins_per_address{60, std::chrono::minutes(1)};
};

struct SignInAttempt {
  std::string venue_code;               // normalised and checked (identity/venue_code.hpp)
  std::optional<std::string> staff_id;  // checked, when a person was picked
  std::string client_address;
};

class SignInThrottle {
 public:
  using Clock = common::AttemptLimiter::Clock;
  explicit SignInThrottle(SignInRules rules = {}, std::size_t max_keys = 100000);

  // Counts the attempt as a failure before its PIN is checked. Returns 0 when
  // the PIN may be checked, else the seconds to wait.
  std::int64_t reserve(const SignInAttempt& attempt, Clock::time_point now);
  // The PIN of member_id was right: this attempt is no failure of the venue or
  // address, and that member's own earlier failures are forgiven. Earlier
  // failures under the venue and address stay: a right PIN in between must
  // not buy another round of guesses.
  void succeeded(const SignInAttempt& attempt, const std::string& member_id,
                 Clock::time_point reserved_at);
  // The PIN was never checked (the check was refused for load): the attempt
  // counts nowhere.
  void withdraw(const SignInAttempt& attempt, Clock::time_point reserved_at);

  const SignInRules& rules() const { return rules_; }
  std::size_t keys_held() const { return limiter_.size(); }

 private:
  std::string person_key(const std::string& code, const std::string& staff_id) const;
  std::string failure_key(const SignInAttempt& attempt) const;
  std::string venue_key(const SignInAttempt& attempt) const;
  std::string rate_key(const SignInAttempt& attempt) const;

  SignInRules rules_;
  common::AttemptLimiter limiter_;
};

}  // namespace quillet::auth
