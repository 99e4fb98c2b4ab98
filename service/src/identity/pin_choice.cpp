/*
 * PinChoices wraps a PIN assignment in a per-chooser AttemptLimiter. A slot is reserved before the
 * assignment runs and released afterwards, unless the assignment failed with 409, so only refusals
 * for a PIN already taken stay counted. suggest_free_pin draws random six-digit PINs and checks
 * each one against the venue's lookup values.
 */
#include "identity/pin_choice.hpp"

#include <sodium.h>

#include <stdexcept>

#include "http/http_error.hpp"

namespace quillet::identity {

PinChoices::PinChoices(std::size_t max_refusals, std::chrono::seconds window)
    : max_refusals_(max_refusals), window_(window), refusals_(100000) {}

void PinChoices::assign(const std::string& chooser_id, const std::function<void()>& assign) {
  const common::Limit limit{"c|" + chooser_id, max_refusals_, window_};
  const auto now = common::AttemptLimiter::Clock::now();
  // A positive wait means the chooser has used up the window; it is sent back as Retry-After.
  if (auto wait = refusals_.reserve({&limit, 1}, now); wait > 0) {
    throw http::HttpError(
        429, "Zu oft eine bereits vergebene PIN gewählt. Bitte später erneut versuchen.",
        {{"Retry-After", std::to_string(wait)}});
  }
  try {
    assign();
  } catch (const http::HttpError& e) {
    // Every outcome except 409 releases the reserved slot, so successes, other errors and non-HTTP
    // exceptions cost the chooser nothing, while a 409 keeps its slot inside the window.
    if (e.status() != 409) refusals_.release(limit.key, now);
    throw;
  } catch (...) {
    refusals_.release(limit.key, now);
    throw;
  }
  refusals_.release(limit.key, now);
}

namespace {
bool is_obvious(const std::string& pin) {
  // "111111" is same, "234567" is up and "987654" is down; "123457" is none of them.
  bool same = true, up = true, down = true;
  for (std::size_t i = 1; i < pin.size(); ++i) {
    same = same && pin[i] == pin[0];
    up = up && pin[i] == pin[i - 1] + 1;
    down = down && pin[i] == pin[i - 1] - 1;
  }
  return same || up || down;
}
}  // namespace

std::string suggest_free_pin(store::VenueDb& db, const PinHasher& pins) {
  // A venue holds a few dozen of a million PINs: the first draw is nearly
  // always free, and a hundred draws never all miss.
  for (int draw = 0; draw < 100; ++draw) {
    // Adding 1000000 and then dropping the first digit keeps leading zeros: a draw of 4217 becomes
    // "1004217" and then "004217".
    auto pin = std::to_string(1000000 + randombytes_uniform(1000000)).substr(1);
    if (is_obvious(pin)) continue;
    // This is a read, not a reservation: a PIN found free here can still be taken before it is
    // assigned, and add_member then reports 409.
    if (!db.query_one("SELECT id FROM staff WHERE venue_id = :venue_id AND pin_lookup = :lookup",
                      {{"lookup", pins.lookup(db.venue_id(), pin)}}))
      return pin;
  }
  throw std::runtime_error("no free PIN found in 100 draws");
}

}  // namespace quillet::identity
