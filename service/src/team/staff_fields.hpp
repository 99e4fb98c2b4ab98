#pragma once
// The master-data fields management writes, read from a request body as the
// forms type them: texts trimmed (empty clears), days "yyyy-MM-dd", amounts
// in euros as a number or as typed text with a decimal comma or point.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/database.hpp"

namespace quillet::team {

// Euros as cents: 12.5, "12,50", "12.50" → 1250; nothing when absent or
// empty; 422 naming the field for anything else or outside [0, max_euros].
std::optional<std::int64_t> euro_cents(const nlohmann::json& body, const char* field,
                                       std::int64_t max_euros);

// A new person's first and last name: first_name/last_name, else
// display_name split at its first blank (the forms join them so).
struct PersonName {
  std::string first;
  std::string last;
};
PersonName person_name_from(const nlohmann::json& body);

// A day "yyyy-MM-dd"; nothing when absent or empty; 422 naming the field.
std::optional<std::string> optional_day_field(const nlohmann::json& body, const char* field);

// The column assignments of a PATCH body, in the order given; 422 for an
// unknown or malformed value. `phone` is not among them (see staged_phone).
struct FieldChange {
  std::string column;
  store::Value value;  // null clears
};
std::vector<FieldChange> master_data_changes(const nlohmann::json& body);

}  // namespace quillet::team
