#pragma once
// The signed-in person's own notifications: the bell's list and "all read".
#include "http/route_table.hpp"

namespace quillet::notifications {

http::Response list_notifications(http::Context& ctx);
http::Response mark_notifications_read(http::Context& ctx);

}  // namespace quillet::notifications
