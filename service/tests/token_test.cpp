/*
 * Tests token issuing and verification and the base64url helpers. A signer built from a key issues
 * a dot-separated token whose middle part is base64url-encoded JSON claims, and verify returns a
 * verdict and claims for a given current time. The helpers split at the first two dots to read or
 * swap the payload without re-signing, so forged tokens keep the original header and signature.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "auth/token.hpp"

using namespace quillet::auth;

namespace {
const std::string kKey(40, 'k');
const std::int64_t kNow = 1'800'000'000;

std::string payload_of(const std::string& token) {
  // a and b are the first and second dots, and the payload lies between them.
  auto a = token.find('.'), b = token.find('.', a + 1);
  std::string json;
  EXPECT_TRUE(base64url_decode(token.substr(a + 1, b - a - 1), json));
  return json;
}

std::string replace_payload(const std::string& token, const nlohmann::json& payload) {
  auto a = token.find('.'), b = token.find('.', a + 1);
  // substr(b) keeps the second dot and the old signature, so only the payload changes.
  return token.substr(0, a + 1) + base64url_encode(payload.dump()) + token.substr(b);
}
}  // namespace

TEST(Token, PayloadCarriesExpSubAndVenue) {
  TokenSigner signer(kKey);
  auto token = signer.issue("staff1", "venue1", 0, kNow, 3600);
  auto payload = nlohmann::json::parse(payload_of(token));
  // exp is issue time plus lifetime: 1,800,000,000 + 3600 = 1,800,003,600.
  EXPECT_EQ(payload["exp"], kNow + 3600);
  EXPECT_EQ(payload["sub"], "staff1");
  EXPECT_EQ(payload["venue_id"], "venue1");
  // URL-safe Base64 without padding, as the client decodes it.
  EXPECT_EQ(token.find_first_of("+/="), std::string::npos);
}

TEST(Token, VerifyOutcomes) {
  TokenSigner signer(kKey);
  TokenSigner other(std::string(40, 'o'));
  auto good = signer.issue("staff1", "venue1", 0, kNow, 3600);
  auto forged_sub = replace_payload(good, {{"sub", "owner"}, {"venue_id", "venue1"}, {"exp", kNow + 3600}});
  auto forged_exp = replace_payload(good, {{"sub", "staff1"}, {"venue_id", "venue1"}, {"exp", kNow + 999999}});
  std::string flipped_sig = good;
  // The last signature character always differs from the original, whichever letter it was.
  flipped_sig.back() = flipped_sig.back() == 'A' ? 'B' : 'A';

  struct Case {
    const char* name;
    std::string token;
    std::int64_t now;
    TokenVerdict expected;
  };
  // The expiry cases pin the boundary: kNow + 3599 is still ok, while exactly exp (kNow + 3600)
  // counts as expired.
  const Case cases[] = {
      {"valid", good, kNow, TokenVerdict::ok},
      {"one second before expiry", good, kNow + 3599, TokenVerdict::ok},
      {"at expiry", good, kNow + 3600, TokenVerdict::expired},
      {"long expired", good, kNow + 90000, TokenVerdict::expired},
      {"payload swapped for another person", forged_sub, kNow, TokenVerdict::bad_signature},
      {"lifetime extended", forged_exp, kNow, TokenVerdict::bad_signature},
      {"signature changed", flipped_sig, kNow, TokenVerdict::bad_signature},
      {"signed with another key", other.issue("staff1", "venue1", 0, kNow, 3600), kNow, TokenVerdict::bad_signature},
      {"no dots", "abc", kNow, TokenVerdict::malformed},
      {"two parts", "abc.def", kNow, TokenVerdict::malformed},
      {"four parts", good + ".x", kNow, TokenVerdict::malformed},
      {"empty", "", kNow, TokenVerdict::malformed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(signer.verify(c.token, c.now).verdict, c.expected) << c.name;
  }
  auto v = signer.verify(good, kNow);
  EXPECT_EQ(v.claims.sub, "staff1");
  EXPECT_EQ(v.claims.venue_id, "venue1");
}

TEST(Token, RefusesShortKeys) { EXPECT_THROW(TokenSigner("short"), std::invalid_argument); }

TEST(Token, Base64urlRoundTripAndRejectsGarbage) {
  // Lengths 0, 1 and 2 cover the different padding remainders. The explicit length 4 keeps the
  // embedded NUL and the high bytes.
  for (std::string raw : {std::string(""), std::string("a"), std::string("ab"), std::string("\xff\xfe\x00z", 4)}) {
    std::string back;
    ASSERT_TRUE(base64url_decode(base64url_encode(raw), back));
    EXPECT_EQ(back, raw);
  }
  std::string out;
  // '$' is outside the base64url alphabet.
  EXPECT_FALSE(base64url_decode("ab$d", out));
  EXPECT_TRUE(base64url_decode("YQ==", out));  // padding tolerated
  EXPECT_EQ(out, "a");
}
