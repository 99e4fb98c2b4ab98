#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quillet::host {

struct MinisignPublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct VerifyError {
  std::string message;
};

// The key setting is the Base64 text of a minisign public-key file (its
// comment line and key line, 152 characters); the bare key line and the
// file's own text are accepted too.
std::variant<MinisignPublicKey, VerifyError> parse_minisign_public_key(std::string_view setting);

// Checks a minisign signature file (legacy "Ed" or pre-hashed "ED" with
// BLAKE2b-512) over `data`, including the signature of its trusted comment.
// The file may be given as its text or as the Base64 of its text.
std::variant<std::monostate, VerifyError> verify_minisign(std::string_view data,
                                                          std::string_view signature_file,
                                                          const MinisignPublicKey& key);

}  // namespace quillet::host
