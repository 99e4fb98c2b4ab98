#pragma once
// Which table a booking gets, decided inside the booking's transaction with
// the area locked: two bookings of one area queue, so a table is never
// given twice for the same time.
#include <optional>
#include <string>

#include "guests/reservation_store.hpp"
#include "store/database.hpp"

namespace quillet::guests {

// Sets r.area_id and r.table_id: `wanted` when it lies in the area, seats the
// party and is free; otherwise (when `wanted` is empty) r's current table
// when it still does, else the smallest free fitting table of the area.
// Throws HttpError 404 for an unknown area or table, 409 when nothing fits.
void place(store::VenueDb& db, Reservation& r, const std::optional<std::string>& wanted);

}  // namespace quillet::guests
