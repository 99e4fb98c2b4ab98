/*
 * Turns a Reservation and its event history into the JSON the screens read, with starts_at
 * formatted as local time and optional fields written as null through or_null. The guest's name is
 * given both composed and as separate first and last names, and history events keep the order of
 * the list they are given.
 */
#include "guests/reservation_json.hpp"

#include "http/json_value.hpp"

namespace quillet::guests {

// guest_name joins the names with one space and drops whichever one is empty.
nlohmann::json reservation_json(const Reservation& r) {
  return {{"id", r.id},
          {"starts_at", format_local_start(r.start)},
          {"duration_minutes", r.duration_minutes},
          {"party_size", r.party_size},
          {"status", r.status},
          {"source", r.source},
          {"guest_name", r.guest_name()},
          {"guest_salutation", http::or_null(r.salutation)},
          {"guest_first_name", r.first_name},
          {"guest_last_name", r.last_name},
          {"guest_phone", http::or_null(r.phone)},
          {"guest_email", http::or_null(r.email)},
          {"guest_tags", r.tags},
          {"email_opt_in", r.email_opt_in},
          {"area_id", http::or_null(r.area_id)},
          {"table_id", http::or_null(r.table_id)},
          {"notes", http::or_null(r.notes)},
          {"decline_reason", http::or_null(r.decline_reason)},
          {"created_at", r.created_at},
          {"updated_at", r.updated_at}};
}

// Events come out in the order given, which history() delivers by sequence number.
nlohmann::json history_json(const std::vector<ReservationEvent>& events) {
  auto out = nlohmann::json::array();
  for (const auto& e : events)
    out.push_back({{"action", e.action},
                   {"from_status", http::or_null(e.from_status)},
                   {"to_status", e.to_status},
                   {"note", http::or_null(e.note)},
                   {"actor_id", http::or_null(e.actor_id)},
                   {"at", e.at}});
  return out;
}

}  // namespace quillet::guests
