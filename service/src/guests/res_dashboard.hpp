#pragma once
// The reservations page's head: the week strip (each day's status and
// guests booked) and today's figures, regular guests among them.
#include "http/route_table.hpp"

namespace quillet::guests {

// A guest with this many earlier visits counts as a regular.
inline constexpr std::int64_t kRegularVisits = 3;

http::Response res_dashboard(http::Context& ctx);

}  // namespace quillet::guests
