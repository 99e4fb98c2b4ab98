#pragma once
// Venues and their members: creation, PINs, role and activity changes, and
// the member records the routes answer with. Used by sign-in, the venue
// routes, the CLI (create-venue, set-pin), the demo and the API test support.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "identity/pin.hpp"
#include "store/database.hpp"

namespace quillet::identity {

struct NewMember {
  std::string first_name;
  std::string last_name;
  std::string role;
  std::string pin;
  bool is_active = true;
  std::optional<std::string> role_label, email, phone, employment_type, contract_type,
      arbeitsbereich, start_date;
  std::optional<double> weekly_hours;
  std::optional<std::int64_t> hourly_rate_cents, monthly_salary_cents, vacation_days, sort_order;
};

// Throws HttpError 409 when the code is taken, 422 when it is malformed.
std::string create_venue(store::GlobalDb& db, std::string_view code, const std::string& name);
// Throws HttpError 422 for a bad PIN or role, 409 for a PIN already in use.
std::string add_member(store::VenueDb& db, const PinHasher& pins, const NewMember& m);
// A new PIN, and a deactivation, end the member's tokens (credential_version).
void set_pin(store::VenueDb& db, const PinHasher& pins, const std::string& staff_id,
             std::string_view pin);
void set_role(store::VenueDb& db, const std::string& staff_id, const std::string& role);
void set_active(store::VenueDb& db, const std::string& staff_id, bool active);

bool is_role(std::string_view role);

// Columns every member record below is built from.
extern const char* const kMemberColumns;
// The signed-in person's own record (sign-in answer and /staff/me).
nlohmann::json own_record(const store::Row& r);

}  // namespace quillet::identity
