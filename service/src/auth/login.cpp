// Sign-in with venue code and PIN, with or without a picked person. Every
// sign-in costs at most one Argon2id verify: the member is found first (by id,
// or by the keyed PIN lookup value), then that one hash is checked.
#include <ctime>

#include "auth/auth_service.hpp"
#include "http/http_error.hpp"
#include "http/json_body.hpp"
#include "venue/members.hpp"

namespace quillet::auth {

using http::HttpError;

namespace {
constexpr const char* kInvalidCredentials = "Ungültiger Venue-Code oder PIN.";

std::string minutes_text(std::int64_t seconds) {
  auto minutes = (seconds + 59) / 60;
  return minutes <= 1 ? "einer Minute" : std::to_string(minutes) + " Minuten";
}
}  // namespace

AuthService::AuthService(const AuthConfig& config)
    : tokens_(config.token_key), pins_(config.pin_key, config.pin_cost), ttl_(config.token_ttl_seconds) {}

http::Response AuthService::login(const http::Request& req, store::Database& db) {
  auto body = http::json_body(req);
  auto code = venue::normalize_venue_code(http::require_string(body, "venue_code"));
  auto pin = http::require_string(body, "pin");
  auto staff_id = http::optional_string(body, "staff_id");

  const auto now = AttemptLimiter::Clock::now();
  const std::string attempt_key = code + "\n" + req.client_address;
  if (auto wait = login_failures_.retry_after(attempt_key, now); wait > 0) {
    throw HttpError(429, "Zu viele Versuche. Bitte in " + minutes_text(wait) + " erneut versuchen.",
                    {{"Retry-After", std::to_string(wait)}});
  }
  auto refuse = [&](int status, std::string detail) -> HttpError {
    login_failures_.record(attempt_key, now);
    return HttpError(status, std::move(detail));
  };

  std::optional<store::Row> member;
  db.with_global([&](store::GlobalDb& g) {
    auto venue = g.query_one("SELECT id FROM venues WHERE code = :code", {{"code", code}});
    if (!venue) throw refuse(401, kInvalidCredentials);
    const auto& venue_id = venue->str("id");
    const std::string select = "SELECT pin_hash, is_active, venue_id, " + std::string(venue::kMemberColumns) +
                               " FROM staff WHERE ";
    if (staff_id) {
      member = g.query_one(select + "id = :id", {{"id", *staff_id}});
      if (!member || member->str("venue_id") != venue_id)
        throw refuse(409, "Diese Person gehört nicht zu diesem Lokal.");
    } else {
      if (!is_valid_pin(pin)) throw refuse(401, kInvalidCredentials);
      member = g.query_one(select + "venue_id = :venue AND pin_lookup = :lookup",
                           {{"venue", venue_id}, {"lookup", pins_.lookup(venue_id, pin)}});
      if (!member) throw refuse(401, kInvalidCredentials);
    }
  });
  if (!is_valid_pin(pin) || !pins_.verify(pin, member->str("pin_hash"))) throw refuse(401, kInvalidCredentials);
  // Only after the right PIN: a wrong guess must not learn who is deactivated.
  if (!member->boolean("is_active")) throw refuse(403, "Dieses Konto ist deaktiviert.");

  login_failures_.reset(attempt_key);
  auto token = tokens_.issue(member->str("id"), member->str("venue_id"), std::int64_t(std::time(nullptr)), ttl_);
  return http::Response::json({{"access_token", token},
                               {"token_type", "bearer"},
                               {"staff", venue::own_record(*member)}});
}

}  // namespace quillet::auth
