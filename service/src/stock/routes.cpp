// The stock's routes. The route table lets every signed-in role in; each
// handler then asks access.hpp, because merchandise access is granted per
// person, not per role. Deleting an article is management's.
#include "stock/routes.hpp"

#include "stock/inventory.hpp"
#include "stock/movements.hpp"
#include "stock/suppliers.hpp"

namespace quillet::stock {

void register_stock_routes(http::RouteTable& t) {
  using http::Family;
  const auto& everyone = http::roles::all;
  const auto& management = http::roles::management;

  t.add("GET", Family::sv, "/inventory/list", everyone, list_inventory);
  t.add("POST", Family::sv, "/inventory", everyone, create_inventory_item);
  t.add("PATCH", Family::sv, "/inventory/{id}", everyone, edit_inventory_item);
  t.add("POST", Family::sv, "/inventory/{id}/adjust", everyone, adjust_inventory_item);
  t.add("DELETE", Family::sv, "/inventory/{id}", management, delete_inventory_item);
  t.add("POST", Family::sv, "/inventory/checklist", everyone, order_checklist);
  t.add("GET", Family::sv, "/inventory/movements", everyone, list_movements);
  t.add("GET", Family::sv, "/inventory/movements/export", everyone, export_movements);
  t.add("GET", Family::fb, "/suppliers", everyone, list_suppliers);
  t.add("GET", Family::fb, "/suppliers/{id}/products", everyone, supplier_products);
}

}  // namespace quillet::stock
