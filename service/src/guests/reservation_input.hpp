#pragma once
// Reading a reservation's fields from a request body (create and change):
// 422 naming the field for every value that cannot be booked.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "guests/reservation_store.hpp"

namespace quillet::guests {

// Reads every field present in `body` into `r`; `creating` makes the guest's
// names, telephone and arrival required. Returns the table asked for, when
// the body names one (null or "" asks the service to choose).
std::optional<std::string> read_reservation(const nlohmann::json& body, Reservation& r,
                                            bool creating);

// Whether the change moves the booking in time, size or place, so that its
// table must be checked again.
bool moves_booking(const nlohmann::json& body);

}  // namespace quillet::guests
