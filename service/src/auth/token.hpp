#pragma once
// Access tokens: three dot-separated URL-safe Base64 parts (header, payload,
// HMAC-SHA256 signature), the payload carrying exp, sub, venue_id and cv. The
// token only says who asks; what they may do is loaded fresh per request.
#include <cstdint>
#include <string>
#include <string_view>

namespace quillet::auth {

struct TokenClaims {
  std::string sub;       // staff id
  std::string venue_id;
  // The member's credential version at sign-in ("cv"; 0 in tokens from before
  // it was kept): a PIN change or a deactivation raises it, ending the token.
  std::int64_t credential_version = 0;
  std::int64_t exp = 0;  // seconds since the epoch
};

enum class TokenVerdict { ok, malformed, bad_signature, expired };

struct VerifiedToken {
  TokenVerdict verdict = TokenVerdict::malformed;
  TokenClaims claims;
};

class TokenSigner {
 public:
  explicit TokenSigner(std::string key);
  std::string issue(const std::string& sub, const std::string& venue_id, std::int64_t credential_version,
                    std::int64_t now, std::int64_t ttl_seconds) const;
  VerifiedToken verify(std::string_view token, std::int64_t now) const;

 private:
  std::string sign(std::string_view signing_input) const;
  std::string key_;
};

std::string base64url_encode(std::string_view raw);
// Accepts the URL-safe alphabet with or without padding; false when malformed.
bool base64url_decode(std::string_view text, std::string& out);

}  // namespace quillet::auth
