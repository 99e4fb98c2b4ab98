#pragma once
// Invitation codes: management creates one for a role it may give
// (role_grants.hpp); the companion app redeems it once, before it expires,
// with the venue code it scanned from "INVITE:<code>|VENUE:<venue code>" and
// the new person's name and PIN.
#include "http/route_table.hpp"
#include "identity/pin.hpp"

namespace quillet::team {

http::Response list_invitations(http::Context& ctx);   // GET /invites
http::Response create_invitation(http::Context& ctx);  // POST /invites
// POST /invites/redeem, without a token.
http::Response redeem_invitation(const http::Request& req, store::Database& db,
                                 const identity::PinHasher& pins);

}  // namespace quillet::team
