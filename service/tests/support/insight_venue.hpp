#pragma once
// The insight subsystem's test arrangements: revenue histories written
// straight into the store, opening times, and insight's part of the
// whole-table tenant-isolation probe (route_probes.hpp).
#include <functional>
#include <string>
#include <vector>

#include "support/role_venue.hpp"
#include "support/route_probes.hpp"
#include "support/test_service.hpp"

namespace quillet::test {

// A venue with one member of every role.
RoleVenue make_insight_venue(TestService& service, const std::string& code, int pin_base);

// Gross takings in cents of each day in [first, last] (days since
// 1970-01-01) as `cents` says; 0 writes no row (a closed day).
void put_revenue(TestService& service, const std::string& venue_id, int first, int last,
                 const std::function<std::int64_t(int)>& cents);
// Open 17:00 to 01:00 every day but the given weekdays (0 = Monday).
void set_open_except(TestService& service, const std::string& venue_id,
                     const std::vector<int>& rest_weekdays);
// The venue's local today, as the service counts it.
int venue_today(TestService& service, const std::string& venue_id);

const std::vector<RouteProbe>& insight_route_probes();
const std::vector<RecordKind>& insight_record_kinds();

}  // namespace quillet::test
