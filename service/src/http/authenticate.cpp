/*
 * Turns a bearer token into a Caller. The header must use the Bearer scheme, and the token is
 * verified against the current time. The staff record named by the token's subject comes from a
 * process cache or, on a miss, from the global staff table, and is then cached. The record must
 * belong to the token's venue and be active.
 */
#include "http/authenticate.hpp"

#include <ctime>

#include "auth/caller_cache.hpp"
#include "http/http_error.hpp"

namespace quillet::http {

Caller authenticate(const Request& req, store::Database& db, const auth::TokenSigner& tokens) {
  auto header = req.header("authorization");
  if (!header) fail(401, "Nicht angemeldet.");
  constexpr std::string_view scheme = "Bearer ";
  // The `<=` rejects a header that is exactly "Bearer " with nothing after it; the scheme match is
  // case-sensitive.
  if (header->size() <= scheme.size() || header->compare(0, scheme.size(), scheme) != 0)
    fail(401, "Ungültige Anmeldung. Bitte erneut anmelden.");
  auto verified = tokens.verify(std::string_view(*header).substr(scheme.size()), std::time(nullptr));
  switch (verified.verdict) {
    case auth::TokenVerdict::ok: break;
    case auth::TokenVerdict::expired: fail(401, "Sitzung abgelaufen. Bitte erneut anmelden.");
    default: fail(401, "Ungültige Anmeldung. Bitte erneut anmelden.");
  }
  const auto& claims = verified.claims;
  auto record = auth::cached_caller(claims.sub);
  if (!record) {
    db.with_global([&](store::GlobalDb& g) {
      auto row = g.query_one("SELECT id, venue_id, role, display_name, is_active FROM staff WHERE id = :id",
                             {{"id", claims.sub}});
      // An unknown staff id leaves record empty, and the check below answers 401.
      if (!row) return;
      record = auth::CallerRecord{row->str("id"), row->str("venue_id"), row->str("role"),
                                  row->str("display_name"), row->boolean("is_active")};
      auth::remember_caller(*record);
    });
  }
  // A token carrying another venue than the staff record's is refused.
  if (!record || record->venue_id != claims.venue_id) fail(401, "Ungültige Anmeldung. Bitte erneut anmelden.");
  // The activity flag is read from the record as cached, which may have been filled on an earlier
  // request.
  if (!record->is_active) fail(401, "Dieses Konto ist deaktiviert.");
  return Caller{record->staff_id, record->venue_id, record->role, record->display_name};
}

}  // namespace quillet::http
