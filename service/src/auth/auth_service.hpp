#pragma once
// Everything sign-in needs, built once at start from the settings: the token
// signer, the PIN hasher and the in-memory attempt counters.
#include <chrono>
#include <cstdint>
#include <string>

#include "auth/attempt_limiter.hpp"
#include "auth/pin.hpp"
#include "auth/token.hpp"
#include "http/request.hpp"
#include "store/database.hpp"

namespace quillet::auth {

struct AuthConfig {
  std::string token_key;
  std::string pin_key;
  PinHashCost pin_cost;
  std::int64_t token_ttl_seconds = 43200;
};

class AuthService {
 public:
  explicit AuthService(const AuthConfig& config);

  const TokenSigner& tokens() const { return tokens_; }
  const PinHasher& pins() const { return pins_; }

  // POST /auth/login and GET /auth/venues/{code}/staff-directory.
  http::Response login(const http::Request& req, store::Database& db);
  http::Response staff_directory(const http::Request& req, store::Database& db);

 private:
  TokenSigner tokens_;
  PinHasher pins_;
  std::int64_t ttl_;
  AttemptLimiter login_failures_{5, std::chrono::minutes(15)};
  AttemptLimiter directory_reads_{60, std::chrono::minutes(15)};
};

}  // namespace quillet::auth
