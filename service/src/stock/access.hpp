#pragma once
// Who reaches the stock: management always; everyone else only with the
// merchandise access the staff directory grants per person
// (staff.warenwirtschaft_access). Purchase prices, stock value, costs and
// margins are management's alone: answers to others leave them out.
#include "http/route_table.hpp"

namespace quillet::stock {

// 403 unless the caller may use the stock.
void require_stock_access(http::Context& ctx);
bool sees_costs(const http::Context& ctx);

}  // namespace quillet::stock
