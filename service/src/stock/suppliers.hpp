#pragma once
// The suppliers and their catalogues (food-and-beverage family, read only):
// GET /suppliers and GET /suppliers/{id}/products. Purchase prices only in
// answers to management.
#include "http/route_table.hpp"

namespace quillet::stock {

http::Response list_suppliers(http::Context& ctx);
http::Response supplier_products(http::Context& ctx);

}  // namespace quillet::stock
