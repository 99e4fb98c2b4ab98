// Hiring: management adds a member with everything the creation form asks
// (name, role, contract, start, activity, area, phone); the PIN is one the
// service generates unless the form chose one, and is shown once in the answer.
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "identity/members.hpp"
#include "team/role_grants.hpp"
#include "team/staff_fields.hpp"
#include "team/staff_json.hpp"
#include "team/staff_records.hpp"

namespace quillet::team {

namespace {

// Role defaults to staff and must be a known one; employment_type is read first with contract_type
// as fallback, and the same value fills both fields. The hourly rate is capped at 1000 € and the
// name follows person_name_from.
identity::NewMember member_from(const nlohmann::json& body) {
  identity::NewMember m;
  auto name = person_name_from(body);
  m.first_name = std::move(name.first);
  m.last_name = std::move(name.last);
  m.role = http::optional_name(body, "role", 40).value_or("staff");
  if (!identity::is_role(m.role)) http::invalid("role", "Unbekannte Rolle: " + m.role);
  m.employment_type = http::optional_name(body, "employment_type", 40);
  if (!m.employment_type) m.employment_type = http::optional_name(body, "contract_type", 40);
  m.contract_type = m.employment_type;
  m.phone = http::optional_text(body, "phone", 40);
  m.email = http::optional_text(body, "email", 200);
  m.arbeitsbereich = http::optional_name(body, "arbeitsbereich", 120);
  m.hourly_rate_cents = euro_cents(body, "hourly_rate", 1000);
  m.start_date = optional_day_field(body, "start_date");
  return m;
}

}  // namespace

http::Response hire_member(http::Context& ctx, const identity::PinHasher& pins,
                           identity::PinChoices& choices) {
  const auto body = http::json_body(ctx.req);
  auto m = member_from(body);
  // The grant check runs before any write, so a forbidden role adds nobody.
  if (!may_grant(ctx.caller.role, m.role))
    http::fail(403, "Diese Rolle darf nur der Inhaber vergeben.");
  const auto activity = http::optional_text(body, "activity", 120);
  const auto chosen = http::optional_text(body, "pin", 12);

  std::string id;
  if (chosen) {
    m.pin = *chosen;
    // A chosen PIN is checked here, and the member is added inside choices.assign, keyed by the
    // caller's staff id.
    if (!identity::is_valid_pin(m.pin)) http::invalid("pin", "Die PIN muss aus genau sechs Ziffern bestehen.");
    choices.assign(ctx.caller.staff_id, [&] { id = identity::add_member(ctx.db, pins, m); });
  } else {
    // A generated PIN can meet one a colleague chose a moment ago; try anew.
    for (int attempt = 0; id.empty(); ++attempt) {
      m.pin = identity::suggest_free_pin(ctx.db, pins);
      try {
        id = identity::add_member(ctx.db, pins, m);
      } catch (const http::HttpError& e) {
        if (e.status() != 409 || attempt == 4) throw;
      }
    }
  }
  // activity is written by a separate update once the member row exists, so a failing insert never
  // reaches it.
  if (activity)
    ctx.db.exec("UPDATE staff SET activity = :activity WHERE id = :id AND venue_id = :venue_id",
                {{"activity", *activity}, {"id", id}});
  auto record = staff_record(require_staff_row(ctx.db, id), StaffView::profile);
  // Only a generated PIN is returned, and only in this answer; no-store keeps it out of caches.
  if (!chosen) record["pin"] = m.pin;
  auto answer = http::Response::json(record, 201);
  answer.set_header("Cache-Control", "no-store");
  return answer;
}

http::Response pin_suggestion(http::Context& ctx, const identity::PinHasher& pins) {
  // The suggestion is only shown; a hire generates its own PIN unless the form sends this one as
  // pin.
  auto answer = http::Response::json({{"pin", identity::suggest_free_pin(ctx.db, pins)}});
  answer.set_header("Cache-Control", "no-store");
  return answer;
}

}  // namespace quillet::team
