/*
 * Builds and checks HS256 tokens: issue serialises the claims, base64url-encodes header and
 * payload and appends an HMAC-SHA256 of both under the key. verify recomputes that MAC before it
 * reads any JSON, then checks the fields and expiry. Both Base64 helpers use libsodium's URL-safe,
 * unpadded variant.
 */
#include "auth/token.hpp"

#include <sodium.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace quillet::auth {

std::string base64url_encode(std::string_view raw) {
  const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  std::string out(sodium_base64_encoded_len(raw.size(), variant), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(raw.data()),
                    raw.size(), variant);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

bool base64url_decode(std::string_view text, std::string& out) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  out.assign(text.size(), '\0');
  std::size_t len = 0;
  const char* end = nullptr;
  // The end check rejects text where decoding stopped early, such as a stray character after valid
  // Base64.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                        text.size(), nullptr, &len, &end,
                        sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
      end != text.data() + text.size())
    return false;
  // The output was sized to the text, and the decoded bytes are fewer: for example, 43 characters
  // give 32 bytes.
  out.resize(len);
  return true;
}

TokenSigner::TokenSigner(std::string key) : key_(std::move(key)) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
  // Keys shorter than 32 characters are refused at construction, so no signer exists with a
  // shorter one.
  if (key_.size() < 32) throw std::invalid_argument("the token key must have at least 32 characters");
}

std::string TokenSigner::sign(std::string_view signing_input) const {
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state st;
  crypto_auth_hmacsha256_init(&st, reinterpret_cast<const unsigned char*>(key_.data()), key_.size());
  crypto_auth_hmacsha256_update(&st, reinterpret_cast<const unsigned char*>(signing_input.data()),
                                signing_input.size());
  crypto_auth_hmacsha256_final(&st, mac);
  return base64url_encode(std::string_view(reinterpret_cast<const char*>(mac), sizeof mac));
}

std::string TokenSigner::issue(const std::string& sub, const std::string& venue_id,
                               std::int64_t credential_version, std::int64_t now,
                               std::int64_t ttl_seconds) const {
  // The header never changes, so it is encoded once per process.
  static const std::string header = base64url_encode(R"({"alg":"HS256","typ":"JWT"})");
  nlohmann::json payload{{"sub", sub},
                         {"venue_id", venue_id},
                         {"cv", credential_version},
                         {"iat", now},
                         {"exp", now + ttl_seconds}};
  std::string input = header + "." + base64url_encode(payload.dump());
  // The signature covers exactly the text before the second dot, which verify recomputes.
  return input + "." + sign(input);
}

VerifiedToken TokenSigner::verify(std::string_view token, std::int64_t now) const {
  VerifiedToken result;
  auto first = token.find('.');
  auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
  // Exactly two dots are required: "a.b.c" goes on, while "a.b" and "a.b.c.d" stay malformed.
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos)
    return result;
  std::string_view input = token.substr(0, second);
  std::string expected = sign(input);
  std::string_view given = token.substr(second + 1);
  // The length check comes first because sodium_memcmp compares a fixed count of bytes in constant
  // time.
  if (given.size() != expected.size() ||
      sodium_memcmp(given.data(), expected.data(), expected.size()) != 0) {
    result.verdict = TokenVerdict::bad_signature;
    return result;
  }
  // Signed by us: header and payload are ours, but read them defensively anyway.
  std::string header_json, payload_json;
  if (!base64url_decode(token.substr(0, first), header_json) ||
      !base64url_decode(token.substr(first + 1, second - first - 1), payload_json))
    return result;
  // With exceptions off, bad JSON parses to a discarded value, which is no object and fails the
  // check below.
  auto header = nlohmann::json::parse(header_json, nullptr, false);
  auto payload = nlohmann::json::parse(payload_json, nullptr, false);
  if (!header.is_object() || header.value("alg", "") != "HS256" || !payload.is_object() ||
      !payload.contains("exp") || !payload["exp"].is_number_integer() ||
      !payload.contains("sub") || !payload["sub"].is_string() ||
      !payload.contains("venue_id") || !payload["venue_id"].is_string() ||
      (payload.contains("cv") && !payload["cv"].is_number_integer()))
    return result;
  result.claims.sub = payload["sub"].get<std::string>();
  result.claims.venue_id = payload["venue_id"].get<std::string>();
  // A token without cv reads as version 0.
  result.claims.credential_version = payload.value("cv", std::int64_t(0));
  result.claims.exp = payload["exp"].get<std::int64_t>();
  // exp must be strictly later than now: exp 1000 at now 1000 is already expired.
  result.verdict = result.claims.exp > now ? TokenVerdict::ok : TokenVerdict::expired;
  return result;
}

}  // namespace quillet::auth
