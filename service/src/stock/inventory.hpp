#pragma once
// The inventory list and its changes (/inventory…). Every route asks
// access.hpp first; every change of a quantity is booked as a movement.
#include "http/route_table.hpp"

namespace quillet::stock {

http::Response list_inventory(http::Context& ctx);         // GET /inventory/list
http::Response create_inventory_item(http::Context& ctx);  // POST /inventory
http::Response edit_inventory_item(http::Context& ctx);    // PATCH /inventory/{id}
http::Response adjust_inventory_item(http::Context& ctx);  // POST /inventory/{id}/adjust
http::Response delete_inventory_item(http::Context& ctx);  // DELETE /inventory/{id}
http::Response order_checklist(http::Context& ctx);        // POST /inventory/checklist

}  // namespace quillet::stock
