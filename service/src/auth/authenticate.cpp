// The bearer-token check in front of every signed-in route: the token names
// the caller, the store says who they are now (role, activity, and whether
// their PIN changed since the token was issued).
#include <ctime>

#include "auth/auth_service.hpp"
#include "http/http_error.hpp"
#include "identity/caller_cache.hpp"

namespace quillet::auth {

using http::fail;

http::Caller AuthService::authenticate(const http::Request& req, store::Database& db) const {
  auto header = req.header("authorization");
  if (!header) fail(401, "Nicht angemeldet.");
  constexpr std::string_view scheme = "Bearer ";
  if (header->size() <= scheme.size() || header->compare(0, scheme.size(), scheme) != 0)
    fail(401, "Ungültige Anmeldung. Bitte erneut anmelden.");
  auto verified = tokens_.verify(std::string_view(*header).substr(scheme.size()), std::time(nullptr));
  switch (verified.verdict) {
    case TokenVerdict::ok: break;
    case TokenVerdict::expired: fail(401, "Sitzung abgelaufen. Bitte erneut anmelden.");
    default: fail(401, "Ungültige Anmeldung. Bitte erneut anmelden.");
  }
  const auto& claims = verified.claims;
  auto record = identity::current_caller(db, claims.sub);
  if (!record || record->venue_id != claims.venue_id) fail(401, "Ungültige Anmeldung. Bitte erneut anmelden.");
  if (!record->is_active) fail(401, "Dieses Konto ist deaktiviert.");
  if (record->credential_version != claims.credential_version)
    fail(401, "Die PIN wurde geändert. Bitte erneut anmelden.");
  return http::Caller{record->staff_id, record->venue_id, record->role, record->display_name};
}

http::Authenticator AuthService::authenticator() const {
  return [this](const http::Request& req, store::Database& db) { return authenticate(req, db); };
}

}  // namespace quillet::auth
