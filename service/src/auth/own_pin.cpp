// A member changes their own PIN (POST /venue/pin). The current PIN is checked
// like a sign-in of that person, counted under the same limit, so a borrowed
// session cannot be used to find the PIN; the new one is chosen under the
// limit on PINs refused as taken. The change ends every earlier token of the
// member; the answer carries a new one for this session.
#include <ctime>

#include "auth/auth_service.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "identity/members.hpp"

namespace quillet::auth {

http::Response AuthService::change_own_pin(http::Context& ctx) {
  auto body = http::json_body(ctx.req);
  const auto current = http::require_string(body, "current_pin");
  const auto next = http::require_string(body, "new_pin");
  if (!identity::is_valid_pin(next))
    http::invalid("new_pin", "Die PIN muss aus genau sechs Ziffern bestehen.");

  auto venue = ctx.db.query_one("SELECT code FROM venues WHERE id = :venue_id");
  auto member =
      ctx.db.query_one("SELECT pin_hash FROM staff WHERE id = :id AND venue_id = :venue_id",
                       {{"id", ctx.caller.staff_id}});
  if (!venue || !member) http::fail(404, "Diese Person gibt es in diesem Lokal nicht.");
  const SignInAttempt attempt{venue->str("code"), ctx.caller.staff_id, ctx.req.client_address};
  const auto now = reserve_attempt(attempt);
  if (!pin_matches(attempt, now, current, member->str("pin_hash")))
    http::invalid("current_pin", "Die aktuelle PIN stimmt nicht.");
  sign_ins_.succeeded(attempt, ctx.caller.staff_id, now);

  pin_choices_.assign(ctx.caller.staff_id,
                      [&] { identity::set_pin(ctx.db, pins_, ctx.caller.staff_id, next); });
  auto version = ctx.db.query_one(
      "SELECT credential_version FROM staff WHERE id = :id AND venue_id = :venue_id",
      {{"id", ctx.caller.staff_id}});
  auto token =
      tokens_.issue(ctx.caller.staff_id, ctx.caller.venue_id,
                    version->integer("credential_version"), std::int64_t(std::time(nullptr)), ttl_);
  auto answer = http::Response::json({{"access_token", token}, {"token_type", "bearer"}});
  answer.set_header("Cache-Control", "no-store");
  return answer;
}

}  // namespace quillet::auth
