/*
 * Handles the two management requests for new members. create_member reads the JSON form and
 * splits its single name field into first and last name. It checks the role against the known
 * roles and against the caller's own role, adds the member through the callback handed to
 * choices.assign, then reads the stored row back and answers it with status 201. pin_suggestion
 * answers a PIN from identity::suggest_free_pin and forbids caches from keeping it.
 */
#include "venue/new_member.hpp"

#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/json_writer.hpp"
#include "identity/members.hpp"

namespace quillet::venue {

namespace {
// A manager must not create someone with more rights than their own.
bool may_create(const std::string& creator_role, const std::string& role) {
  // Only the roles owner and super_admin are guarded. A manager creating an owner gets false here
  // and the request ends in 403, while any caller may create a staff member.
  if (role != "owner" && role != "super_admin") return true;
  return creator_role == "owner" || creator_role == "super_admin";
}
}  // namespace

http::Response create_member(http::Context& ctx, const identity::PinHasher& pins,
                             identity::PinChoices& choices) {
  auto body = http::json_body(ctx.req);
  // The form sends first and last name joined by a blank.
  auto name = http::required_name(body, "display_name", 120);
  // Splits at the first blank only. "Anna Maria Berg" gives first name "Anna" and last name "Maria
  // Berg". A name without a blank becomes the first name alone, with an empty last name.
  auto blank = name.find(' ');
  identity::NewMember m;
  m.first_name = name.substr(0, blank);
  m.last_name = blank == std::string::npos ? "" : http::trim(name.substr(blank + 1));
  m.role = http::optional_text(body, "role", 40).value_or("staff");
  m.pin = http::require_string(body, "pin");
  m.employment_type = http::optional_text(body, "employment_type", 40);
  m.phone = http::optional_text(body, "phone", 40);
  // The role is validated before the rights check, so an unknown role is reported as a bad field
  // rather than as a refusal.
  if (!identity::is_role(m.role)) http::invalid("role", "Unbekannte Rolle: " + m.role);
  if (!may_create(ctx.caller.role, m.role)) http::fail(403, "Nur Inhaber können Inhaber anlegen.");

  std::string id;
  // The member is inserted inside the callback given to choices.assign, together with the caller's
  // staff id; id only receives a value when that callback runs.
  choices.assign(ctx.caller.staff_id, [&] { id = identity::add_member(ctx.db, pins, m); });
  auto row = ctx.db.query_one(std::string("SELECT ") + identity::kMemberColumns +
                                  " FROM staff WHERE id = :id AND venue_id = :venue_id",
                              {{"id", id}});
  http::JsonWriter out(600);
  identity::write_list_record(out, *row, /*with_personnel_fields=*/true);
  return http::Response::json_text(out.take(), 201);
}

// Each call asks for a fresh suggestion. no-store keeps browsers and proxies from replaying a PIN
// that was already offered.
http::Response pin_suggestion(http::Context& ctx, const identity::PinHasher& pins) {
  auto answer = http::Response::json({{"pin", identity::suggest_free_pin(ctx.db, pins)}});
  answer.set_header("Cache-Control", "no-store");
  return answer;
}

}  // namespace quillet::venue
