#pragma once
// The staff directory's records: the shared list, management's full
// profile, master-data edits with the phone number that waits for its
// owner's confirmation, and the hiring of members with their PIN.
#include "http/route_table.hpp"
#include "identity/pin.hpp"
#include "identity/pin_choice.hpp"

namespace quillet::team {

http::Response list_staff(http::Context& ctx);                // GET /staff/list
http::Response staff_profile(http::Context& ctx);             // GET /staff/{id}/profile
http::Response update_staff(http::Context& ctx);              // PATCH /owner/staff/{id}
http::Response withdraw_phone_pending(http::Context& ctx);    // DELETE /owner/staff/{id}/phone-pending
http::Response confirm_own_phone(http::Context& ctx);         // POST /staff/me/phone-confirm

// POST /owner/staff: the PIN is generated unless the form chose one.
http::Response hire_member(http::Context& ctx, const identity::PinHasher& pins,
                           identity::PinChoices& choices);
// POST /owner/staff/pin-suggestion: a free PIN, a new one each time.
http::Response pin_suggestion(http::Context& ctx, const identity::PinHasher& pins);

// 403 unless the caller may manage a member of `member_role` (role_grants.hpp).
void require_may_manage(const http::Context& ctx, const std::string& member_role);

}  // namespace quillet::team
