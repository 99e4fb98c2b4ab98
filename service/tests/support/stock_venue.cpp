/*
 * Builds stock-test fixtures on a running TestService. It makes a venue whose members cover every
 * role in http::roles::all and toggles merchandise access per member. It creates articles through
 * the inventory API as the owner, and writes suppliers directly into the venue's tables. The probe
 * table feeds the tenant-isolation check: each probe names a route, maps path placeholders such as
 * {id} to a record-kind name, and may add a query string and a JSON body. The record-kind table
 * gives, for each such name, the SQL that picks one record of a venue.
 */
#include "support/stock_venue.hpp"

#include "http/route_table.hpp"

namespace quillet::test {

RoleVenue make_stock_venue(TestService& service, const std::string& code, int pin_base) {
  return make_role_venue(service, code, http::roles::all, pin_base);
}

void set_stock_access(TestService& service, const RoleVenue& v, const std::string& role,
                      bool granted) {
  // Writes the flag as the integer 1 or 0 rather than a bool, into the row of the member that v
  // holds for the given role.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    db.exec(
        "UPDATE staff SET warenwirtschaft_access = :granted WHERE venue_id = :venue_id AND id = "
        ":id",
        {{"granted", std::int64_t(granted ? 1 : 0)}, {"id", v.person(role).id}});
  });
}

std::string add_stock_item(TestService& service, const RoleVenue& v, const std::string& name,
                           double bar, double min, double cost, double selling) {
  const auto r = service.post("/api/v1/sv/inventory",
                              {{"name", name},
                               {"category", "Spirituosen"},
                               {"unit", "Flasche"},
                               {"bar_quantity", bar},
                               {"min_stock_level", min},
                               {"cost_price", cost},
                               {"selling_price", selling}},
                              v.token("owner"));
  // EXPECT_EQ records a failure without stopping the test, so a refused create falls through and
  // the caller gets "" instead of an id.
  EXPECT_EQ(r.status, 201) << r.body;
  return r.status == 201 ? r.json()["id"].get<std::string>() : "";
}

std::string add_supplier(TestService& service, const RoleVenue& v, const std::string& name) {
  const auto id = store::new_id();
  // Both rows go in one with_venue call; the product row points at the new supplier through
  // supplier_id, and its price_cents of 1240 is 12.40 per unit.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    db.exec(
        "INSERT INTO stock_suppliers (id, venue_id, name, city, created_at) VALUES (:id, "
        ":venue_id, :name, "
        "'Berlin', '2026-03-01T09:00:00Z')",
        {{"id", id}, {"name", name}});
    db.exec(
        "INSERT INTO stock_supplier_products (id, venue_id, supplier_id, name, category, "
        "article_number, "
        "unit_size, unit_type, price_cents, is_active, allergens) VALUES (:id, :venue_id, "
        ":supplier, "
        "'Helles 20×0,5 l', 'Bier', 'A-1', '1', 'Kasten', 1240, 1, 'Gluten')",
        {{"id", store::new_id()}, {"supplier", id}});
  });
  return id;
}

const std::vector<RouteProbe>& stock_route_probes() {
  // Built once on first use, and the returned reference stays valid for the whole run. The
  // placeholder values stock_item and stock_supplier must match names in stock_record_kinds.
  static const std::vector<RouteProbe> probes{
      {"GET /api/v1/sv/inventory/list"},
      // Writes to the caller's own venue only.
      {"POST /api/v1/sv/inventory",
       {},
       {},
       {{"name", "Probe"}, {"category", "Sonstiges"}, {"unit", "Stück"}, {"bar_quantity", 1}}},
      {"PATCH /api/v1/sv/inventory/{id}", {{"id", "stock_item"}}, {}, {{"name", "Probe"}}},
      {"POST /api/v1/sv/inventory/{id}/adjust",
       {{"id", "stock_item"}},
       {},
       {{"new_bar_quantity", 99}, {"reason", "Inventur"}}},
      {"DELETE /api/v1/sv/inventory/{id}", {{"id", "stock_item"}}},
      {"POST /api/v1/sv/inventory/checklist"},
      {"GET /api/v1/sv/inventory/movements", {}, "?period=month"},
      {"GET /api/v1/sv/inventory/movements/export", {}, "?period=month"},
      {"GET /api/v1/fb/suppliers"},
      {"GET /api/v1/fb/suppliers/{id}/products", {{"id", "stock_supplier"}}},
  };
  return probes;
}

const std::vector<RecordKind>& stock_record_kinds() {
  // With id as the last sort key and LIMIT 1, the pick is deterministic: the first item by name
  // that is not soft-deleted, and the first supplier by name.
  static const std::vector<RecordKind> kinds{
      {"stock_item",
       "SELECT id FROM stock_items WHERE venue_id = :venue_id AND deleted_at IS NULL ORDER BY "
       "name, id LIMIT 1"},
      {"stock_supplier",
       "SELECT id FROM stock_suppliers WHERE venue_id = :venue_id ORDER BY name, id LIMIT 1"},
  };
  return kinds;
}

}  // namespace quillet::test
