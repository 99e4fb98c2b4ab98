/*
 * Maps each sign-in attempt to three limiter keys: its own failure key, the venue code's key and
 * the address's rate key. It reserves, forgives or withdraws them together in one AttemptLimiter.
 */
#include "auth/signin_throttle.hpp"

#include <array>

namespace quillet::auth {

SignInThrottle::SignInThrottle(SignInRules rules, std::size_t max_keys)
    : rules_(rules), limiter_(max_keys) {}

// Venue codes, staff ids and addresses never contain "|", so keys of
// different kinds and parts cannot run into each other.
std::string SignInThrottle::person_key(const std::string& code, const std::string& staff_id) const {
  return "p|" + code + "|" + staff_id;
}

std::string SignInThrottle::failure_key(const SignInAttempt& a) const {
  // A picked person uses the person key, which succeeded clears; without one, failures count per
  // code and address.
  return a.staff_id ? person_key(a.venue_code, *a.staff_id)
                    : "a|" + a.venue_code + "|" + a.client_address;
}

std::string SignInThrottle::venue_key(const SignInAttempt& a) const {
  return "v|" + a.venue_code;
}

std::string SignInThrottle::rate_key(const SignInAttempt& a) const {
  return "r|" + a.client_address;
}

std::int64_t SignInThrottle::reserve(const SignInAttempt& a, Clock::time_point now) {
  const auto& own = a.staff_id ? rules_.per_person : rules_.per_address;
  const std::array<common::Limit, 3> limits{
      common::Limit{failure_key(a), own.max_attempts, own.window},
      common::Limit{venue_key(a), rules_.per_venue.max_attempts, rules_.per_venue.window},
      common::Limit{rate_key(a), rules_.sign_ins_per_address.max_attempts,
                    rules_.sign_ins_per_address.window}};
  // The limiter counts now under all three keys only when none is full; otherwise it counts
  // nothing and returns the longest wait.
  return limiter_.reserve(limits, now);
}

void SignInThrottle::succeeded(const SignInAttempt& a, const std::string& member_id,
                               Clock::time_point at) {
  // The rate key is kept, so every sign-in still counts toward its address's rate; a picked
  // person's failure key is the person key reset next.
  if (!a.staff_id) limiter_.release(failure_key(a), at);
  limiter_.reset(person_key(a.venue_code, member_id));
  limiter_.release(venue_key(a), at);
}

void SignInThrottle::withdraw(const SignInAttempt& a, Clock::time_point at) {
  limiter_.release(failure_key(a), at);
  limiter_.release(venue_key(a), at);
  limiter_.release(rate_key(a), at);
}

}  // namespace quillet::auth
