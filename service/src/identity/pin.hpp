#pragma once
// PINs: exactly six digits. Each member stores an Argon2id hash and a keyed
// lookup value, HMAC-SHA256(pin_key, venue_id ":" pin), unique per venue, so
// that a sign-in without a person costs one indexed read and one verify.
#include <string>
#include <string_view>

namespace quillet::identity {

bool is_valid_pin(std::string_view pin);

// Argon2id cost: "min" (tests only), "interactive" (default), "moderate", "sensitive".
struct PinHashCost {
  unsigned long long opslimit;
  std::size_t memlimit;
};
PinHashCost pin_hash_cost(std::string_view name);  // throws std::invalid_argument

class PinHasher {
 public:
  PinHasher(std::string pin_key, PinHashCost cost);
  std::string hash(std::string_view pin) const;
  bool verify(std::string_view pin, const std::string& stored_hash) const;
  std::string lookup(std::string_view venue_id, std::string_view pin) const;  // hex

 private:
  std::string pin_key_;
  PinHashCost cost_;
};

}  // namespace quillet::identity
