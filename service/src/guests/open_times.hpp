#pragma once
// Handlers of the opening times and the single-day overrides.
#include "http/route_table.hpp"

namespace quillet::guests {

http::Response get_open_times(http::Context& ctx);
http::Response replace_open_times(http::Context& ctx);
http::Response set_day_override(http::Context& ctx);
http::Response remove_day_override(http::Context& ctx);

}  // namespace quillet::guests
