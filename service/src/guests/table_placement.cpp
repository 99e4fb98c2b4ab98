/*
 * Chooses the table for a reservation inside its area. The area is locked first, then its tables
 * are copied with their seat bounds and the bookings overlapping the reservation's time are
 * fetched once. Each candidate is checked against the party size and those held bookings. A
 * requested table either wins or ends the request with an error; without one, the current table is
 * kept while it still works, and the smallest free fitting table is the fallback.
 */
#include "guests/table_placement.hpp"

#include <algorithm>

#include "guests/seating_store.hpp"
#include "http/http_error.hpp"

namespace quillet::guests {

void place(store::VenueDb& db, Reservation& r, const std::optional<std::string>& wanted) {
  SeatingStore seating(db);
  ReservationStore reservations(db);
  // lock_area runs before any table or booking is read, so the checks below see a settled area. A
  // reservation without an area gets the same 404 as an unknown one.
  if (!r.area_id || !seating.lock_area(*r.area_id)) http::fail(404, "Bereich nicht gefunden.");
  std::vector<TableSeats> tables;
  for (const auto& t : seating.tables(*r.area_id))
    tables.push_back({t.id, t.area_id, t.min_capacity, t.max_capacity});
  // A new reservation has an empty id and passes no id to held; a stored one passes its own.
  const auto held = reservations.held(r.start, r.end(), r.id.empty() ? std::nullopt : std::optional(r.id));
  // Returns an iterator into tables; end() means the id is not a table of this area.
  auto in_area = [&](const std::string& id) {
    return std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.id == id; });
  };

  if (wanted) {
    const auto table = in_area(*wanted);
    if (table == tables.end()) http::fail(404, "Tisch nicht gefunden in diesem Bereich.");
    if (!fits(*table, r.party_size))
      http::fail(409, "Der Tisch ist für " + std::to_string(table->min_capacity) + " bis " +
                          std::to_string(table->max_capacity) + " Personen.");
    if (!is_free(*wanted, r.start, r.end(), held))
      http::fail(409, "Der Tisch ist zu dieser Zeit schon vergeben.");
    r.table_id = wanted;
    return;
  }
  // A current table that moved out of the area, no longer seats the party or is now taken falls
  // through to a fresh pick.
  if (r.table_id) {
    const auto table = in_area(*r.table_id);
    if (table != tables.end() && fits(*table, r.party_size) &&
        is_free(*r.table_id, r.start, r.end(), held))
      return;
  }
  auto chosen = smallest_free_table(tables, r.party_size, r.start, r.end(), held);
  if (!chosen)
    http::fail(409, "Zu dieser Zeit ist in diesem Bereich kein passender Tisch für " +
                        std::to_string(r.party_size) + " Personen frei.");
  r.table_id = chosen;
}

}  // namespace quillet::guests
