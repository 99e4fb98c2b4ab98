/*
 * Builds guest-booking fixtures for the API tests: a venue whose members hold every guests role,
 * areas, tables and opening hours created through the HTTP API as the manager, and reservations
 * either booked through the API or written straight into the reservation store. Helpers that call
 * the API pass the answer through created_id, so a refused request yields an empty id plus a
 * non-fatal test failure rather than an exception. The two static tables feed the tenant-isolation
 * probe: each route's path parameter names a record kind, and each kind's SQL picks one concrete
 * id from a venue.
 */
#include "support/guests_venue.hpp"

#include <gtest/gtest.h>

#include "guests/booking_rules.hpp"
#include "guests/reservation_store.hpp"

namespace quillet::test {

const std::vector<std::string>& guests_roles() {
  // A function-local static is built once on first call and returned by reference, so the vector
  // outlives every caller. The order of roles fixes each member's PIN in make_role_venue.
  static const std::vector<std::string> roles{"owner",       "super_admin", "manager", "staff",
                                              "buchhaltung", "server",      "bartender", "cook"};
  return roles;
}

GuestsVenue make_guests_venue(TestService& service, const std::string& code, int pin_base) {
  return make_role_venue(service, code, guests_roles(), pin_base);
}

namespace {
// EXPECT rather than ASSERT keeps the test running. The caller gets "" and its later steps fail on
// their own instead of throwing on a missing "id".
std::string created_id(const HttpResult& r) {
  EXPECT_EQ(r.status, 201) << r.body;
  return r.status == 201 ? r.json().at("id").get<std::string>() : std::string();
}
}  // namespace

std::string add_area(TestService& service, const GuestsVenue& v, const std::string& name, bool online) {
  return created_id(service.post("/api/v1/res/areas", {{"name", name}, {"online_bookable", online}},
                                 v.token("manager")));
}

std::string add_table(TestService& service, const GuestsVenue& v, const std::string& area_id,
                      const std::string& name, int min, int max, bool online) {
  return created_id(service.post("/api/v1/res/areas/" + area_id + "/tables",
                                 {{"name", name},
                                  {"min_capacity", min},
                                  {"max_capacity", max},
                                  {"online_bookable", online}},
                                 v.token("manager")));
}

void open_evenings(TestService& service, const GuestsVenue& v) {
  auto days = nlohmann::json::array();
  // Weekdays 1 through 6 each get 17:00–23:00. Weekday 0 gets no row, so that day stays closed.
  for (int wd = 1; wd < 7; ++wd) days.push_back({{"weekday", wd}, {"opens", "17:00"}, {"closes", "23:00"}});
  auto r = service.put("/api/v1/res/open-times", {{"days", days}}, v.token("manager"));
  // An ASSERT in a void helper returns from this helper only. The calling test goes on unless it
  // checks for a fatal failure itself.
  ASSERT_EQ(r.status, 200) << r.body;
}

nlohmann::json booking(const std::string& area_id, const std::string& starts_at, int party, int duration) {
  return {{"first_name", "Anna"},     {"last_name", "Gast"},       {"phone", "0171 1234567"},
          {"area_id", area_id},       {"starts_at", starts_at},    {"duration_minutes", duration},
          {"party_size", party}};
}

std::string book(TestService& service, const GuestsVenue& v, const nlohmann::json& body) {
  return created_id(service.post("/api/v1/res/reservations", body, v.token("manager")));
}

// Skips the API so that the reservation can carry status "pending" and source "widget" from the
// start, the way the booking widget writes it.
std::string add_online_booking(TestService& service, const GuestsVenue& v, const std::string& area_id,
                               const std::string& table_id, const std::string& starts_at, int party) {
  guests::Reservation r;
  r.id = store::new_id();
  // The parsed start is dereferenced without a check, so `starts_at` must be in a form that
  // parse_local_start accepts.
  r.start = *guests::parse_local_start(starts_at);
  r.party_size = party;
  r.status = "pending";
  r.source = "widget";
  r.area_id = area_id;
  r.table_id = table_id;
  r.first_name = "Online";
  r.last_name = "Gast";
  r.email = "gast@example.de";
  // The insert and its "created" event run in the same callback on the venue's own database, so
  // the event refers to the id just inserted.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    guests::ReservationStore store(db);
    store.insert(r, std::nullopt);
    store.add_event(r.id, {"created", std::nullopt, "pending", std::nullopt, std::nullopt, ""});
  });
  return r.id;
}

const std::vector<RouteProbe>& guests_route_probes() {
  // Each route names, for each path parameter, the record kind whose id fills it. Confirm and
  // reject take a pending reservation; the other reservation routes take a confirmed one. The
  // "{res_area}" string in the POST body is replaced by probe_body with the picked area's id.
  static const std::vector<RouteProbe> probes{
      {"GET /api/v1/res/dashboard", {}, "?date=2026-03-11"},
      {"GET /api/v1/res/reservations", {}, "?date_from=2026-02-20&date_to=2026-03-31"},
      {"GET /api/v1/res/reservations/{id}", {{"id", "reservation"}}},
      {"POST /api/v1/res/reservations",
       {},
       "",
       {{"first_name", "Fremd"},
        {"last_name", "Gast"},
        {"phone", "0170 0000000"},
        {"area_id", "{res_area}"},
        {"starts_at", "2026-03-12T18:00:00"},
        {"party_size", 2}}},
      {"PATCH /api/v1/res/reservations/{id}", {{"id", "reservation"}}, "", {{"notes", "fremd"}}},
      {"POST /api/v1/res/reservations/{id}/confirm", {{"id", "pending_reservation"}}},
      {"POST /api/v1/res/reservations/{id}/reject", {{"id", "pending_reservation"}}, "", {{"reason", "x"}}},
      {"DELETE /api/v1/res/reservations/{id}", {{"id", "reservation"}}},
      {"GET /api/v1/res/availability/slots", {}, "?date=2026-03-12&party_size=2"},
      {"GET /api/v1/res/availability", {}, "?starts_at=2026-03-12T19:00:00&party_size=2"},
      {"GET /api/v1/res/areas"},
      {"POST /api/v1/res/areas", {}, "", {{"name", "Fremd"}}},
      {"PATCH /api/v1/res/areas/{id}", {{"id", "res_area"}}, "", {{"online_bookable", false}}},
      {"GET /api/v1/res/areas/{id}/tables", {{"id", "res_area"}}},
      {"POST /api/v1/res/areas/{id}/tables", {{"id", "res_area"}}, "", {{"name", "X1"}}},
      {"PATCH /api/v1/res/tables/{id}", {{"id", "res_table"}}, "", {{"pos_x", 500}}},
      {"GET /api/v1/res/open-times"},
      {"PUT /api/v1/res/open-times", {}, "", {{"days", nlohmann::json::array()}}},
      {"PUT /api/v1/res/open-times/overrides/{date}", {{"date", "day"}}, "", {{"status", "gesperrt"}}},
      {"DELETE /api/v1/res/open-times/overrides/{date}", {{"date", "day"}}},
  };
  return probes;
}

const std::vector<RecordKind>& guests_record_kinds() {
  // Each pick orders by a natural key and then by id, so ties resolve the same way on every run.
  // The "day" kind aliases its column to id because every pick must answer a column named id.
  static const std::vector<RecordKind> kinds{
      {"res_area", "SELECT id FROM res_areas WHERE venue_id = :venue_id ORDER BY position, id LIMIT 1"},
      {"res_table", "SELECT id FROM res_tables WHERE venue_id = :venue_id ORDER BY name, id LIMIT 1"},
      {"reservation",
       "SELECT id FROM reservations WHERE venue_id = :venue_id AND status = 'confirmed' "
       "ORDER BY starts_at, guest_last_name, id LIMIT 1"},
      {"pending_reservation",
       "SELECT id FROM reservations WHERE venue_id = :venue_id AND status = 'pending' "
       "ORDER BY starts_at, guest_last_name, id LIMIT 1"},
      {"day", "SELECT day AS id FROM res_day_overrides WHERE venue_id = :venue_id ORDER BY day LIMIT 1"},
  };
  return kinds;
}

}  // namespace quillet::test
