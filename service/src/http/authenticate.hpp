#pragma once
// The bearer-token check in front of every signed-in route: the token names
// the caller, the store says who they are now (role, activity).
#include "auth/token.hpp"
#include "http/request.hpp"
#include "http/route_table.hpp"
#include "store/database.hpp"

namespace quillet::http {

// Throws HttpError 401 for a missing, malformed, tampered or expired token and
// for a caller who no longer exists or is deactivated.
Caller authenticate(const Request& req, store::Database& db, const auth::TokenSigner& tokens);

}  // namespace quillet::http
