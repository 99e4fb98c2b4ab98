/*
 * Manages staff invitations. Managers list and create invitation codes for a role, and a newcomer
 * redeems a code together with the venue code, a name and a PIN to become a member. Creation
 * retries with a fresh random code when the insert hits a uniqueness conflict. Redemption is
 * rate-limited per client address and resolves the venue globally. It then claims the invitation
 * and adds the member in one venue transaction. The limiter is reserved before any check and
 * released only after a successful redemption.
 */
#include "team/invitations.hpp"

#include <sodium.h>

#include "common/attempt_limiter.hpp"
#include "common/civil_time.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "identity/members.hpp"
#include "identity/venue_code.hpp"
#include "team/role_grants.hpp"
#include "team/staff_fields.hpp"

namespace quillet::team {

namespace {

// Seven days in seconds, 604,800.
constexpr std::int64_t kValidSeconds = 7 * 24 * 3600;

// Eight characters without look-alikes (0/O, 1/I): 32^8 codes, read aloud
// or typed from a screen without mistakes.
std::string new_invitation_code() {
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code(8, ' ');
  // sizeof includes the terminating NUL, so the bound is 32. randombytes_uniform returns an
  // unbiased index from 0 to 31.
  for (auto& c : code) c = kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
  return code;
}

std::string qr_payload(const std::string& code, const std::string& venue_code) {
  // E.g. code ABCD2345 at venue code X gives "INVITE:ABCD2345|VENUE:X".
  return "INVITE:" + code + "|VENUE:" + venue_code;
}

std::string venue_code_of(store::VenueDb& db) {
  return db.query_one("SELECT code FROM venues WHERE id = :venue_id")->str("code");
}

nlohmann::json invitation_json(const store::Row& r, const std::string& venue_code) {
  return {{"id", r.str("id")},
          {"code", r.str("code")},
          {"venue_code", venue_code},
          {"role", r.str("role")},
          {"status", r.str("status")},
          {"created_by", r.opt_str("created_by_name") ? nlohmann::json(*r.opt_str("created_by_name")) : nlohmann::json(nullptr)},
          {"created_at", r.str("created_at")},
          {"expires_at", r.str("expires_at")},
          {"qr_payload", qr_payload(r.str("code"), venue_code)}};
}

// Ends in an open WHERE clause, so callers append either AND conditions or ORDER BY.
constexpr const char* kInvitationSelect =
    "SELECT i.id, i.code, i.role, i.status, i.created_at, i.expires_at, s.display_name AS created_by_name "
    "FROM staff_invitations i LEFT JOIN staff s ON s.id = i.created_by AND s.venue_id = i.venue_id "
    "WHERE i.venue_id = :venue_id ";

// Failed redemptions per address: codes cannot be tried out one by one.
common::AttemptLimiter& redemption_failures() {
  // A function-local static: one limiter is shared by every redemption in the process.
  static common::AttemptLimiter limiter(10000);
  return limiter;
}

}  // namespace

http::Response list_invitations(http::Context& ctx) {
  const auto venue_code = venue_code_of(ctx.db);
  auto out = nlohmann::json::array();
  for (const auto& r : ctx.db.query(std::string(kInvitationSelect) + "ORDER BY i.created_at DESC, i.id"))
    out.push_back(invitation_json(r, venue_code));
  return http::Response::json(out);
}

http::Response create_invitation(http::Context& ctx) {
  const auto role = http::required_name(http::json_body(ctx.req), "role", 40);
  if (!identity::is_role(role)) http::invalid("role", "Unbekannte Rolle: " + role);
  // may_grant decides from the caller's role and the requested role; a refusal is 403, after the
  // role itself was found valid.
  if (!may_grant(ctx.caller.role, role)) http::fail(403, "Einladungen für diese Rolle erstellt nur der Inhaber.");
  // The id, creation time and expiry stay fixed across retries; only the code is drawn again.
  const std::string id = store::new_id();
  const auto now = store::now_instant();
  const auto expires = common::format_instant(*common::parse_instant(now) + kValidSeconds);
  // Attempts 0 to 4 make five tries; the fifth UniqueViolation is rethrown to the caller.
  for (int attempt = 0;; ++attempt) {
    try {
      ctx.db.exec(
          "INSERT INTO staff_invitations (id, venue_id, code, role, status, created_by, created_at, expires_at) "
          "VALUES (:id, :venue_id, :code, :role, 'pending', :by, :now, :expires)",
          {{"id", id}, {"code", new_invitation_code()}, {"role", role}, {"by", ctx.caller.staff_id},
           {"now", now}, {"expires", expires}});
      break;
    } catch (const store::UniqueViolation&) {
      if (attempt == 4) throw;
    }
  }
  // Re-read through the shared SELECT to include the creator's display name.
  auto row = ctx.db.query_one(std::string(kInvitationSelect) + "AND i.id = :id", {{"id", id}});
  return http::Response::json(invitation_json(*row, venue_code_of(ctx.db)), 201);
}

http::Response redeem_invitation(const http::Request& req, store::Database& db,
                                 const identity::PinHasher& pins) {
  const auto started = common::AttemptLimiter::Clock::now();
  // One key per client address, cut to 100 characters, with 10 attempts per 15 minutes.
  const common::Limit limit{"invite:" + req.client_address.substr(0, 100), 10, std::chrono::minutes(15)};
  // A positive wait rejects with 429 and sends that wait in Retry-After.
  if (auto wait = redemption_failures().reserve({&limit, 1}, started); wait > 0)
    throw http::HttpError(429, "Zu viele Versuche. Bitte später erneut versuchen.",
                          {{"Retry-After", std::to_string(wait)}});

  const auto body = http::json_body(req);
  const auto code = http::required_name(body, "code", 20);
  const auto venue_code = identity::normal_venue_code(http::required_name(body, "venue_code", 40));
  identity::NewMember m;
  auto name = person_name_from(body);
  m.first_name = std::move(name.first);
  m.last_name = std::move(name.last);
  m.pin = http::require_string(body, "pin");
  if (!identity::is_valid_pin(m.pin)) http::invalid("pin", "Die PIN muss aus genau sechs Ziffern bestehen.");

  std::string venue_id;
  if (venue_code)
    db.with_global([&](store::GlobalDb& g) {
      if (auto row = g.query_one("SELECT id FROM venues WHERE code = :code", {{"code", *venue_code}}))
        venue_id = row->str("id");
    });
  // An unknown or unusable venue code gives the same 404 as an unknown invitation code, so the
  // answer does not say which of the two was wrong.
  if (venue_id.empty()) http::fail(404, "Dieser Einladungscode ist ungültig.");

  nlohmann::json answer;
  db.with_venue(venue_id, [&](store::VenueDb& v) {
    v.transaction([&] {
      // The code is looked up only within the resolved venue.
      auto invite = v.query_one(
          "SELECT id, role, status, expires_at FROM staff_invitations WHERE code = :code AND venue_id = :venue_id",
          {{"code", code}});
      if (!invite) http::fail(404, "Dieser Einladungscode ist ungültig.");
      if (invite->str("status") != "pending") http::fail(409, "Dieser Einladungscode wurde bereits verwendet.");
      const auto now = store::now_instant();
      // Instants are compared as text, which is valid only while both use the same format;
      // expiring exactly now counts as expired.
      if (invite->str("expires_at") <= now) http::fail(409, "Dieser Einladungscode ist abgelaufen.");
      // Claimed before the member exists: of two redemptions at once, one wins.
      if (v.exec("UPDATE staff_invitations SET status = 'used', used_at = :now "
                 "WHERE id = :id AND venue_id = :venue_id AND status = 'pending'",
                 {{"now", now}, {"id", invite->str("id")}}) != 1)
        http::fail(409, "Dieser Einladungscode wurde bereits verwendet.");
      // The role comes from the invitation, never from the request body.
      m.role = invite->str("role");
      const auto id = identity::add_member(v, pins, m);
      // used_by is set only once the member exists, inside the same transaction as the claim.
      v.exec("UPDATE staff_invitations SET used_by = :staff WHERE id = :id AND venue_id = :venue_id",
             {{"staff", id}, {"id", invite->str("id")}});
      // With an empty last name, display_name is the first name alone.
      answer = {{"id", id}, {"display_name", m.last_name.empty() ? m.first_name : m.first_name + " " + m.last_name},
                {"role", m.role}, {"venue_code", *venue_code}};
    });
  });
  // Reached only on success; any failure thrown earlier keeps its reservation counted against the
  // address.
  redemption_failures().release(limit.key, started);
  return http::Response::json(answer, 201);
}

}  // namespace quillet::team
