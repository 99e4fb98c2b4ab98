#include "minisign.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "base64.hpp"
#include "support/minisign_fixture.hpp"

using namespace quillet::host;
using quillet::host::testing::sign_with_minisign_program;
using quillet::host::testing::TestSigningKey;

namespace {

MinisignPublicKey key_of(const std::string& setting) {
  auto parsed = parse_minisign_public_key(setting);
  EXPECT_TRUE(std::holds_alternative<MinisignPublicKey>(parsed));
  return std::get<MinisignPublicKey>(parsed);
}

std::string verify_error(const std::string& data, const std::string& sig,
                         const MinisignPublicKey& key) {
  auto r = verify_minisign(data, sig, key);
  return std::holds_alternative<std::monostate>(r) ? "" : std::get<VerifyError>(r).message;
}

const std::string kArchive = std::string(
    "\x7f"
    "ELF new quillet-desktop build\0\1\2",
    33);

TEST(Minisign, TheKeySettingIsTheBase64OfThePublicKeyFile) {
  auto key = TestSigningKey::generate();
  EXPECT_EQ(key.public_key_setting.size(), 152u);
  auto file = *base64_decode(key.public_key_setting);
  auto key_line = file.substr(file.find('\n') + 1, 56);
  for (const std::string& form : {key.public_key_setting, file, key_line})
    EXPECT_TRUE(std::holds_alternative<MinisignPublicKey>(parse_minisign_public_key(form))) << form;
  for (const std::string bad : {"", "not base64!", "c2hvcnQ=", "untrusted comment: x\nAAAA\n"})
    EXPECT_TRUE(std::holds_alternative<VerifyError>(parse_minisign_public_key(bad))) << bad;
}

TEST(Minisign, AcceptsGoodSignaturesInBothForms) {
  auto key = TestSigningKey::generate();
  for (bool prehashed : {false, true}) {
    auto sig = key.sign(kArchive, prehashed);
    EXPECT_EQ(verify_error(kArchive, sig, key_of(key.public_key_setting)), "") << prehashed;
    EXPECT_EQ(verify_error(kArchive, base64_encode(sig), key_of(key.public_key_setting)), "")
        << "as Base64";
  }
}

TEST(Minisign, RefusesTamperingWrongKeysAndMalformedSignatures) {
  auto key = TestSigningKey::generate();
  auto other = TestSigningKey::generate();
  auto sig = key.sign(kArchive, true);
  auto legacy = key.sign(kArchive, false);
  auto k = key_of(key.public_key_setting);

  std::string tampered = kArchive;
  tampered.back() ^= 1;
  EXPECT_EQ(verify_error(tampered, sig, k), "the signature does not match the archive");
  EXPECT_EQ(verify_error(tampered, legacy, k), "the signature does not match the archive");
  EXPECT_EQ(verify_error(kArchive + "x", sig, k), "the signature does not match the archive");
  EXPECT_EQ(verify_error(kArchive, sig, key_of(other.public_key_setting)),
            "the signature was made with a different key");

  // Same key id, different key: the id alone must not be trusted.
  auto impostor = other;
  impostor.key_id = key.key_id;
  EXPECT_EQ(verify_error(kArchive, impostor.sign(kArchive, true), k),
            "the signature does not match the archive");

  auto lines_replaced = [&](int index, const std::string& text) {
    std::vector<std::string> lines;
    std::string s = sig;
    for (size_t pos; (pos = s.find('\n')) != std::string::npos; s.erase(0, pos + 1))
      lines.push_back(s.substr(0, pos));
    lines[index] = text;
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
  };
  EXPECT_EQ(verify_error(kArchive, lines_replaced(2, "trusted comment: timestamp:9999999999"), k),
            "the signature's trusted comment was altered");
  for (const std::string& malformed :
       {std::string(), std::string("garbage"), lines_replaced(1, "AAAA"), lines_replaced(3, "!!"),
        lines_replaced(2, "comment without the marker"), sig.substr(0, sig.size() / 2)})
    EXPECT_EQ(verify_error(kArchive, malformed, k), "the signature is not a minisign signature")
        << malformed;
}

TEST(Minisign, AcceptsSignaturesMadeByTheMinisignProgram) {
  for (bool legacy : {false, true}) {
    auto made = sign_with_minisign_program(kArchive, legacy);
    // The program writes the key id without leading zeros, so the setting's length varies.
    EXPECT_EQ(base64_decode(made.public_key_setting)->rfind("untrusted comment: minisign public key ", 0), 0u);
    auto k = key_of(made.public_key_setting);
    EXPECT_EQ(verify_error(kArchive, made.signature_file, k), "") << "legacy=" << legacy;
    EXPECT_EQ(verify_error(kArchive, base64_encode(made.signature_file), k), "");
    EXPECT_NE(verify_error(kArchive + "!", made.signature_file, k), "");
  }
}

}  // namespace
