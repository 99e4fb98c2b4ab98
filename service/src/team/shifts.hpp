#pragma once
// Handlers of the shift routes: ranges, create, update with optimistic
// concurrency, delete, publish, assign and unassign, available staff.
#include "http/route_table.hpp"

namespace quillet::team {

http::Response list_shifts(http::Context& ctx);
http::Response create_shift(http::Context& ctx);
http::Response update_shift(http::Context& ctx);
http::Response delete_shift(http::Context& ctx);
http::Response publish_shift(http::Context& ctx);
http::Response assign_shift(http::Context& ctx);
http::Response unassign_shift(http::Context& ctx);
http::Response available_staff(http::Context& ctx);

}  // namespace quillet::team
