// The guests subsystem's routes: who may call what. Everyone signed in reads
// and takes bookings at the door or on the telephone (front of house);
// deciding on bookings, cancelling, closing days and arranging the floor are
// management's.
#include "guests/routes.hpp"

#include "guests/availability.hpp"
#include "guests/open_times.hpp"
#include "guests/res_dashboard.hpp"
#include "guests/reservations.hpp"
#include "guests/seating.hpp"

namespace quillet::guests {

// Each route is registered with the roles allowed to call it and the handler that serves it.
void register_guests_routes(http::RouteTable& t) {
  using http::Family;
  namespace roles = http::roles;
  const auto& everyone = roles::all;
  const auto& management = roles::management;
  // Front of house is management plus the staff, server and bartender roles. Management alone may
  // confirm, reject and cancel, and may edit areas, tables and opening times.
  const auto front_of_house = roles::management_and({"staff", "server", "bartender"});

  t.add("GET", Family::res, "/dashboard", everyone, res_dashboard);

  // Reading routes are open to every signed-in role, so the dashboard, lists, availability, floor
  // plan and opening times are visible to all.
  t.add("GET", Family::res, "/reservations", everyone, list_reservations);
  t.add("GET", Family::res, "/reservations/{id}", everyone, get_reservation);
  // Staff create and edit bookings, but the status changes below them are management's.
  t.add("POST", Family::res, "/reservations", front_of_house, create_reservation);
  t.add("PATCH", Family::res, "/reservations/{id}", front_of_house, update_reservation);
  t.add("POST", Family::res, "/reservations/{id}/confirm", management, confirm_reservation);
  t.add("POST", Family::res, "/reservations/{id}/reject", management, reject_reservation);
  // DELETE goes to cancel_reservation, which changes the status only, so the record and its
  // history stay.
  t.add("DELETE", Family::res, "/reservations/{id}", management, cancel_reservation);

  t.add("GET", Family::res, "/availability/slots", everyone, availability_slots);
  t.add("GET", Family::res, "/availability", everyone, check_availability);

  t.add("GET", Family::res, "/areas", everyone, list_areas);
  t.add("POST", Family::res, "/areas", management, create_area);
  t.add("PATCH", Family::res, "/areas/{id}", management, update_area);
  t.add("GET", Family::res, "/areas/{id}/tables", everyone, list_area_tables);
  t.add("POST", Family::res, "/areas/{id}/tables", management, create_table);
  t.add("PATCH", Family::res, "/tables/{id}", management, update_table);

  t.add("GET", Family::res, "/open-times", everyone, get_open_times);
  t.add("PUT", Family::res, "/open-times", management, replace_open_times);
  // Day overrides are addressed by the date in the path. Setting one and removing one are separate
  // verbs on the same path.
  t.add("PUT", Family::res, "/open-times/overrides/{date}", management, set_day_override);
  t.add("DELETE", Family::res, "/open-times/overrides/{date}", management, remove_day_override);
}

}  // namespace quillet::guests
