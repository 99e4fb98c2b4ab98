#pragma once
// A staff record as each reader may see it. Everyone signed in reads names,
// role, activity and area (the shift plan, notices and availabilities need
// them); people who handle pay and personnel also contact, employment and pay;
// only management's profile read carries personal, address, tax, social-
// security and bank details.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "store/database.hpp"

namespace quillet::team {

enum class StaffView { shared, personnel, profile };

// Columns every view below is built from.
extern const char* const kStaffColumns;
std::optional<store::Row> find_staff_row(store::VenueDb& db, const std::string& id);
// 404 when the venue has no such member.
store::Row require_staff_row(store::VenueDb& db, const std::string& id);

nlohmann::json staff_record(const store::Row& r, StaffView view);

// Whether this role reads the personnel view of the list.
bool sees_personnel_fields(const std::string& role);

}  // namespace quillet::team
