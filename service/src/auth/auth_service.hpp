#pragma once
// Everything sign-in needs, built once at start from the settings: the token
// signer, the PIN hasher, the in-memory attempt counters and the pool that
// checks PINs; and the caller check the dispatcher runs in front of every
// signed-in route.
#include <chrono>
#include <cstdint>
#include <string>

#include "common/attempt_limiter.hpp"
#include "auth/pin_check_pool.hpp"
#include "auth/signin_throttle.hpp"
#include "auth/token.hpp"
#include "http/request.hpp"
#include "http/route_table.hpp"
#include "identity/pin.hpp"
#include "identity/pin_choice.hpp"
#include "store/database.hpp"

namespace quillet::auth {

struct AuthConfig {
  std::string token_key;
  std::string pin_key;
  identity::PinHashCost pin_cost;
  std::int64_t token_ttl_seconds = 43200;
};

class AuthService {
 public:
  explicit AuthService(const AuthConfig& config);

  const TokenSigner& tokens() const { return tokens_; }
  const identity::PinHasher& pins() const { return pins_; }
  identity::PinChoices& pin_choices() { return pin_choices_; }

  // POST /auth/login and GET /auth/venues/{code}/staff-directory.
  http::Response login(const http::Request& req, store::Database& db);
  http::Response staff_directory(const http::Request& req, store::Database& db);
  // POST /venue/pin: the caller's own PIN.
  http::Response change_own_pin(http::Context& ctx);

  // The bearer token's member as they are now. Throws HttpError 401 for a
  // missing, malformed, tampered or expired token and for a member who no
  // longer exists or is deactivated.
  http::Caller authenticate(const http::Request& req, store::Database& db) const;
  // authenticate() for the dispatcher; valid while this service lives.
  http::Authenticator authenticator() const;

 private:
  // Counts the attempt before anything is checked (429 when used up).
  SignInThrottle::Clock::time_point reserve_attempt(const SignInAttempt& attempt);
  // The one PIN check of an attempt, on the PIN check pool; 503 (the attempt
  // withdrawn) when the pool is full.
  bool pin_matches(const SignInAttempt& attempt, SignInThrottle::Clock::time_point reserved_at,
                   const std::string& pin, const std::string& pin_hash);

  TokenSigner tokens_;
  identity::PinHasher pins_;
  std::int64_t ttl_;
  SignInThrottle sign_ins_;
  common::AttemptLimiter directory_reads_{100000};
  PinCheckPool pin_checks_{PinCheckPool::default_threads(), 4};
  identity::PinChoices pin_choices_;
};

}  // namespace quillet::auth
