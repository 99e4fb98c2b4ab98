#pragma once
// Purchases paid from the till or with the venue's card. A cash purchase
// writes its expense into the cash book in the same transaction.
#include "http/route_table.hpp"

namespace quillet::finance {

http::Response list_purchases(http::Context& ctx);
http::Response add_purchase(http::Context& ctx);

}  // namespace quillet::finance
