/*
 * Implements the PIN format check, the choice of hashing cost and PinHasher on top of libsodium.
 * hash and verify use the Argon2id string format, which carries its own salt and cost, so verify
 * needs no cost. lookup is a deterministic HMAC-SHA256 keyed with pin_key_. The same venue and PIN
 * therefore always give the same hex value, which can be found with an equality query.
 */
#include "identity/pin.hpp"

#include <sodium.h>

#include <stdexcept>

namespace quillet::identity {

bool is_valid_pin(std::string_view pin) {
  if (pin.size() != 6) return false;
  // Compares bytes, so only the ASCII digits '0' to '9' pass.
  for (char c : pin)
    if (c < '0' || c > '9') return false;
  return true;
}

PinHashCost pin_hash_cost(std::string_view name) {
  // An empty name falls back to interactive, so leaving the setting unset gives the default cost.
  if (name.empty() || name == "interactive")
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
  if (name == "moderate") return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
  if (name == "sensitive") return {crypto_pwhash_OPSLIMIT_SENSITIVE, crypto_pwhash_MEMLIMIT_SENSITIVE};
  if (name == "min") return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
  throw std::invalid_argument("PIN hash cost must be min, interactive, moderate or sensitive, not " +
                              std::string(name));
}

PinHasher::PinHasher(std::string pin_key, PinHashCost cost) : pin_key_(std::move(pin_key)), cost_(cost) {
  // Every construction calls sodium_init; libsodium allows it to be called more than once.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
  // size() counts bytes, not characters.
  if (pin_key_.size() < 32) throw std::invalid_argument("the PIN key must have at least 32 characters");
}

std::string PinHasher::hash(std::string_view pin) const {
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, pin.data(), pin.size(), cost_.opslimit, cost_.memlimit,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("out of memory while hashing a PIN");
  return out;
}

bool PinHasher::verify(std::string_view pin, const std::string& stored_hash) const {
  return crypto_pwhash_str_verify(stored_hash.c_str(), pin.data(), pin.size()) == 0;
}

std::string PinHasher::lookup(std::string_view venue_id, std::string_view pin) const {
  // Venue "v1" with PIN "123456" gives the message "v1:123456"; the 32-byte MAC becomes 64 hex
  // characters.
  std::string message = std::string(venue_id) + ":" + std::string(pin);
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state st;
  crypto_auth_hmacsha256_init(&st, reinterpret_cast<const unsigned char*>(pin_key_.data()), pin_key_.size());
  crypto_auth_hmacsha256_update(&st, reinterpret_cast<const unsigned char*>(message.data()), message.size());
  crypto_auth_hmacsha256_final(&st, mac);
  // Two hex digits per MAC byte plus the terminating NUL that sodium_bin2hex writes.
  char hex[2 * sizeof mac + 1];
  sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
  // Wipes the plain PIN held in message before the string is freed.
  sodium_memzero(message.data(), message.size());
  return hex;
}

}  // namespace quillet::identity
