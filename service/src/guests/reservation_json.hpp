#pragma once
// A reservation as the screens read it: `starts_at` in the venue's wall
// clock without offset, absent optional fields as null.
#include <nlohmann/json.hpp>
#include <vector>

#include "guests/reservation_store.hpp"

namespace quillet::guests {

nlohmann::json reservation_json(const Reservation& r);
nlohmann::json history_json(const std::vector<ReservationEvent>& events);

}  // namespace quillet::guests
