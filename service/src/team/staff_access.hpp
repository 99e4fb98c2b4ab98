#pragma once
// What a member may do: activity (deactivation keeps every record and ends
// the person's tokens at their next request), role, and the per-person
// access to merchandise management.
#include "http/route_table.hpp"

namespace quillet::team {

http::Response deactivate_staff(http::Context& ctx);  // POST /owner/staff/{id}/deactivate
http::Response reactivate_staff(http::Context& ctx);  // POST /owner/staff/{id}/reactivate
http::Response grant_role(http::Context& ctx);        // POST /staff/{id}/role
http::Response grant_waren_access(http::Context& ctx);  // POST /staff/{id}/warenwirtschaft-access

}  // namespace quillet::team
