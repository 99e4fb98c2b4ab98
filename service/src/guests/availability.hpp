#pragma once
// Handlers of availability: the day's arrival slots per area for a party,
// and whether one booking would find a table.
#include "http/route_table.hpp"

namespace quillet::guests {

http::Response availability_slots(http::Context& ctx);
http::Response check_availability(http::Context& ctx);

}  // namespace quillet::guests
