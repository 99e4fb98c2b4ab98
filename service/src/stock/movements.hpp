#pragma once
// The movement log (GET /inventory/movements) and its workbook
// (GET /inventory/movements/export): the ledger in a period of the venue's
// days, optionally one type and one article.
#include "http/route_table.hpp"

namespace quillet::stock {

http::Response list_movements(http::Context& ctx);
http::Response export_movements(http::Context& ctx);

}  // namespace quillet::stock
