#pragma once
// Choosing a member's PIN. A PIN that a colleague of the same venue already
// has is refused, and that refusal tells whoever chose it a colleague's PIN;
// so refusals count per person choosing, like failed sign-ins: at most five
// in 15 minutes, then 429 until the oldest leaves the window. Each choice is
// counted before the PIN is tried, so parallel requests get no more.
#include <chrono>
#include <functional>
#include <string>

#include "common/attempt_limiter.hpp"
#include "identity/pin.hpp"
#include "store/database.hpp"

namespace quillet::identity {

class PinChoices {
 public:
  explicit PinChoices(std::size_t max_refusals = 5,
                      std::chrono::seconds window = std::chrono::minutes(15));

  // Runs assign (add_member or set_pin, which throw HttpError 409 for a PIN
  // already taken) for chooser_id; throws HttpError 429 with Retry-After
  // when chooser_id has used up their refusals.
  void assign(const std::string& chooser_id, const std::function<void()>& assign);

 private:
  const std::size_t max_refusals_;
  const std::chrono::seconds window_;
  common::AttemptLimiter refusals_;
};

// A random six-digit PIN that no member of the venue has, leaving out the
// ones people guess first (one digit six times, straight runs like 123456).
std::string suggest_free_pin(store::VenueDb& db, const PinHasher& pins);

}  // namespace quillet::identity
