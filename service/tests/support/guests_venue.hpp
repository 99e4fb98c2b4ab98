#pragma once
// The guests subsystem's test arrangements: a venue with one signed-in
// member of each role, areas and tables made through the API, opening
// hours, bookings; and the guests' part of the whole-table tenant-isolation
// probe (route_probes.hpp).
#include <string>
#include <vector>

#include "support/role_venue.hpp"
#include "support/route_probes.hpp"
#include "support/test_service.hpp"

namespace quillet::test {

using GuestsVenue = RoleVenue;

// A Monday far from today, so that no slot of the test week has begun.
inline constexpr const char* kTestMonday = "2030-06-03";

const std::vector<std::string>& guests_roles();
GuestsVenue make_guests_venue(TestService& service, const std::string& code, int pin_base);

// Through the API, as the manager; "" (and a failed expectation) when refused.
std::string add_area(TestService& service, const GuestsVenue& v, const std::string& name,
                     bool online = true);
std::string add_table(TestService& service, const GuestsVenue& v, const std::string& area_id,
                      const std::string& name, int min, int max, bool online = true);
// Open every day 17:00–23:00 but Monday (a rest day).
void open_evenings(TestService& service, const GuestsVenue& v);

// A booking as the new-reservation dialog sends it; `starts_at` local.
nlohmann::json booking(const std::string& area_id, const std::string& starts_at, int party,
                       int duration = 90);
// Books through the API as the manager and returns the new reservation's id.
std::string book(TestService& service, const GuestsVenue& v, const nlohmann::json& body);
// A reservation a guest made online, waiting for a decision (straight into
// the store, as the booking widget would write it).
std::string add_online_booking(TestService& service, const GuestsVenue& v, const std::string& area_id,
                               const std::string& table_id, const std::string& starts_at, int party);

const std::vector<RouteProbe>& guests_route_probes();
const std::vector<RecordKind>& guests_record_kinds();

}  // namespace quillet::test
