/*
 * Parses minisign public keys and checks minisign signatures with libsodium. Both entry points
 * first normalise their input through file_text and lines_of, then Base64-decode fixed lines and
 * check byte lengths before any cryptography runs. verify_minisign checks the key id, then the
 * signature over the data (or over its BLAKE2b digest for "ED"), then the signature over the
 * trusted comment.
 */
#include "minisign.hpp"

#include <sodium.h>

#include <cstring>
#include <vector>

#include "base64.hpp"

namespace quillet::host {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment:";
constexpr std::string_view kTrusted = "trusted comment: ";

// Splits on '\n' and drops one trailing '\r' per line, so CRLF files parse; a final newline adds
// no empty line.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    auto line = std::string(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// A file given as text stays as it is; one given as Base64 is decoded.
std::string file_text(std::string_view given) {
  // Text is used as given when it already starts with the comment marker. Otherwise Base64
  // decoding is tried, and input that decodes to something else comes back unchanged so the caller
  // reports the format error.
  if (given.starts_with(kUntrusted)) return std::string(given);
  if (auto decoded = base64_decode(given); decoded && decoded->starts_with(kUntrusted))
    return *decoded;
  return std::string(given);
}

bool sodium_ready() {
  return sodium_init() >= 0;
}

}  // namespace

std::variant<MinisignPublicKey, VerifyError> parse_minisign_public_key(std::string_view setting) {
  if (!sodium_ready()) return VerifyError{"libsodium could not start"};
  auto lines = lines_of(file_text(setting));
  std::string key_line;
  // A lone line is taken as the bare key line; two or more lines need the comment line first.
  if (lines.size() >= 2 && lines[0].starts_with(kUntrusted))
    key_line = lines[1];
  else if (lines.size() == 1)
    key_line = lines[0];
  else
    return VerifyError{"the update public key is not a minisign public key"};
  auto raw = base64_decode(key_line);
  // The 42 bytes are 2 algorithm bytes, 8 key-id bytes and 32 Ed25519 key bytes, copied out at
  // offsets 2 and 10 below.
  if (!raw || raw->size() != 42)
    return VerifyError{"the update public key is not a minisign public key"};
  if (raw->compare(0, 2, "Ed") != 0)
    return VerifyError{"the update public key uses an unknown algorithm"};
  MinisignPublicKey key;
  std::memcpy(key.key_id.data(), raw->data() + 2, 8);
  std::memcpy(key.key.data(), raw->data() + 10, 32);
  return key;
}

std::variant<std::monostate, VerifyError> verify_minisign(std::string_view data,
                                                          std::string_view signature_file,
                                                          const MinisignPublicKey& key) {
  if (!sodium_ready()) return VerifyError{"libsodium could not start"};
  auto lines = lines_of(file_text(signature_file));
  if (lines.size() < 4 || !lines[0].starts_with(kUntrusted) || !lines[2].starts_with(kTrusted))
    return VerifyError{"the signature is not a minisign signature"};
  auto sig = base64_decode(lines[1]);
  auto global_sig = base64_decode(lines[3]);
  // The 74-byte line holds 2 algorithm bytes, an 8-byte key id and a 64-byte signature starting at
  // offset 10.
  if (!sig || sig->size() != 74 || !global_sig || global_sig->size() != crypto_sign_BYTES)
    return VerifyError{"the signature is not a minisign signature"};

  auto algorithm = sig->substr(0, 2);
  if (algorithm != "Ed" && algorithm != "ED")
    return VerifyError{"the signature uses an unknown algorithm"};
  if (std::memcmp(sig->data() + 2, key.key_id.data(), 8) != 0)
    return VerifyError{"the signature was made with a different key"};

  const auto* signature = reinterpret_cast<const unsigned char*>(sig->data() + 10);
  std::string message(data);
  // "ED" signs the 64-byte BLAKE2b digest of the data, so the message is replaced by that digest;
  // "Ed" signs the data itself.
  if (algorithm == "ED") {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(data.data()), data.size(), nullptr,
                       0);
    message.assign(reinterpret_cast<const char*>(digest.data()), digest.size());
  }
  if (crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(message.data()),
                                  message.size(), key.key.data()) != 0)
    return VerifyError{"the signature does not match the archive"};

  // The global signature covers the 64 signature bytes followed by the trusted comment text after
  // its prefix, so altering either one fails here.
  std::string trusted = sig->substr(10, crypto_sign_BYTES) + lines[2].substr(kTrusted.size());
  if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global_sig->data()),
                                  reinterpret_cast<const unsigned char*>(trusted.data()),
                                  trusted.size(), key.key.data()) != 0)
    return VerifyError{"the signature's trusted comment was altered"};
  return std::monostate{};
}

}  // namespace quillet::host
