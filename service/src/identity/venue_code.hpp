#pragma once
// Venue codes have one normal form: what was typed, without surrounding
// blanks, in upper case, and then 2 to 32 of A–Z, 0–9 and "-". It is the form
// the database stores and is asked for, and the sign-in limits' key, so a
// code cannot mean one venue to the database and a fresh code to the limits
// (a NUL, for one, ends a text for PostgreSQL but not for the limits).
#include <optional>
#include <string>
#include <string_view>

namespace quillet::identity {

inline constexpr std::size_t kMaxVenueCodeLength = 32;
inline constexpr const char* kVenueCodeRule =
    "Der Venue-Code darf nur aus 2 bis 32 Buchstaben, Ziffern und „-“ bestehen.";

// The normal form, or nothing when the typed code cannot be one.
std::optional<std::string> normal_venue_code(std::string_view typed);

}  // namespace quillet::identity
