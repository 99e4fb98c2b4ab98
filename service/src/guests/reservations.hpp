#pragma once
// Handlers of the reservations: lists by day or range, one with its history,
// telephone bookings, changes, and the status changes confirm, reject and
// cancel (DELETE cancels; the record and its history stay).
#include "http/route_table.hpp"

namespace quillet::guests {

http::Response list_reservations(http::Context& ctx);
http::Response get_reservation(http::Context& ctx);
http::Response create_reservation(http::Context& ctx);
http::Response update_reservation(http::Context& ctx);
http::Response confirm_reservation(http::Context& ctx);
http::Response reject_reservation(http::Context& ctx);
http::Response cancel_reservation(http::Context& ctx);

}  // namespace quillet::guests
