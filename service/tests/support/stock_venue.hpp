#pragma once
// The stock's test arrangements: a venue with one member of each role,
// merchandise access granted per person, articles created over HTTP, and the
// stock's part of the tenant-isolation probe.
#include <string>
#include <vector>

#include "support/role_venue.hpp"
#include "support/route_probes.hpp"
#include "support/test_service.hpp"

namespace quillet::test {

RoleVenue make_stock_venue(TestService& service, const std::string& code, int pin_base);
// Sets the member's merchandise access flag straight in the store.
void set_stock_access(TestService& service, const RoleVenue& v, const std::string& role,
                      bool granted);
// POST /inventory as the owner; the new article's id.
std::string add_stock_item(TestService& service, const RoleVenue& v, const std::string& name,
                           double bar, double min, double cost = 1.5, double selling = 4.0);

// A supplier with one product in its catalogue (12.40 € a unit, gluten),
// written straight into the store; its id.
std::string add_supplier(TestService& service, const RoleVenue& v, const std::string& name);

const std::vector<RouteProbe>& stock_route_probes();
const std::vector<RecordKind>& stock_record_kinds();

}  // namespace quillet::test
