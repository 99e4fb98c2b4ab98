#pragma once
// The venue's exports: the full report workbook and "last exported".
#include "http/route_table.hpp"

namespace quillet::finance {

void register_export_routes(http::RouteTable& t);

}  // namespace quillet::finance
