// Sign-in with venue code and PIN, with or without a picked person. The
// attempt is counted before anything is looked up (signin_throttle.hpp), and
// every sign-in costs at most one Argon2id check, on the PIN check pool: the
// member is found first (by id, or by the keyed PIN lookup value), then that
// one hash is checked.
#include <ctime>

#include "auth/auth_service.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "identity/members.hpp"
#include "identity/venue_code.hpp"

namespace quillet::auth {

using http::HttpError;

namespace {
constexpr const char* kInvalidCredentials = "Ungültiger Venue-Code oder PIN.";

std::string minutes_text(std::int64_t seconds) {
  auto minutes = (seconds + 59) / 60;
  return minutes <= 1 ? "einer Minute" : std::to_string(minutes) + " Minuten";
}

// Record ids are URL-safe and short; anything else cannot name a member.
bool is_id(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
          c == '_'))
      return false;
  return true;
}

SignInAttempt read_attempt(const nlohmann::json& body, const http::Request& req) {
  auto code = identity::normal_venue_code(http::require_string(body, "venue_code"));
  // No venue has such a code, so nothing is guessed and nothing counted.
  if (!code) throw HttpError(401, kInvalidCredentials);
  auto staff_id = http::optional_string(body, "staff_id");
  if (staff_id && !is_id(*staff_id)) http::invalid("staff_id", "Diese Person gibt es nicht.");
  return {*code, staff_id, req.client_address};
}

// The member this attempt names: the picked person of that venue, or the
// venue's member with this PIN. Nothing tells an unknown venue code from a
// person or PIN that is not the venue's.
std::optional<store::Row> find_member(store::Database& db, const SignInAttempt& a,
                                      const std::string& pin, const identity::PinHasher& pins) {
  std::optional<store::Row> member;
  db.with_global([&](store::GlobalDb& g) {
    auto venue = g.query_one("SELECT id FROM venues WHERE code = :code", {{"code", a.venue_code}});
    if (!venue) return;
    const auto& venue_id = venue->str("id");
    const std::string select = "SELECT pin_hash, credential_version, " +
                               std::string(identity::kMemberColumns) +
                               " FROM staff WHERE venue_id = :venue AND ";
    if (a.staff_id) {
      member = g.query_one(select + "id = :id", {{"venue", venue_id}, {"id", *a.staff_id}});
    } else {
      member = g.query_one(select + "pin_lookup = :lookup",
                           {{"venue", venue_id}, {"lookup", pins.lookup(venue_id, pin)}});
    }
  });
  return member;
}
}  // namespace

AuthService::AuthService(const AuthConfig& config)
    : tokens_(config.token_key),
      pins_(config.pin_key, config.pin_cost),
      ttl_(config.token_ttl_seconds) {}

SignInThrottle::Clock::time_point AuthService::reserve_attempt(const SignInAttempt& attempt) {
  const auto now = SignInThrottle::Clock::now();
  if (auto wait = sign_ins_.reserve(attempt, now); wait > 0) {
    throw HttpError(429, "Zu viele Versuche. Bitte in " + minutes_text(wait) + " erneut versuchen.",
                    {{"Retry-After", std::to_string(wait)}});
  }
  return now;
}

bool AuthService::pin_matches(const SignInAttempt& attempt,
                              SignInThrottle::Clock::time_point reserved_at, const std::string& pin,
                              const std::string& pin_hash) {
  auto right =
      pin_checks_.run([&] { return identity::is_valid_pin(pin) && pins_.verify(pin, pin_hash); });
  if (!right) {
    sign_ins_.withdraw(attempt, reserved_at);
    throw HttpError(503, "Gerade melden sich viele an. Bitte gleich noch einmal versuchen.",
                    {{"Retry-After", "1"}});
  }
  return *right;
}

http::Response AuthService::login(const http::Request& req, store::Database& db) {
  auto body = http::json_body(req);
  const auto pin = http::require_string(body, "pin");
  const auto attempt = read_attempt(body, req);

  const auto now = reserve_attempt(attempt);
  if (!identity::is_valid_pin(pin)) throw HttpError(401, kInvalidCredentials);
  auto member = find_member(db, attempt, pin, pins_);
  if (!member || !pin_matches(attempt, now, pin, member->str("pin_hash")))
    throw HttpError(401, kInvalidCredentials);
  // Only after the right PIN: a wrong guess must not learn who is deactivated.
  if (!member->boolean("is_active")) throw HttpError(403, "Dieses Konto ist deaktiviert.");

  sign_ins_.succeeded(attempt, member->str("id"), now);
  auto token =
      tokens_.issue(member->str("id"), member->str("venue_id"),
                    member->integer("credential_version"), std::int64_t(std::time(nullptr)), ttl_);
  return http::Response::json({{"access_token", token},
                               {"token_type", "bearer"},
                               {"staff", identity::own_record(*member)}});
}

}  // namespace quillet::auth
