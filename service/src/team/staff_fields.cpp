/*
 * Turns a management request body into validated column values for a staff record, writing nothing
 * itself. typed_number, euro_cents and optional_day_field check single fields and raise 422 naming
 * the field; master_data_changes walks the fields the body carries in a fixed order and returns
 * the assignments for the caller to write. Absent fields produce no change, while null or empty
 * values become null and clear the column.
 */
#include "team/staff_fields.hpp"

#include <cmath>

#include "common/civil_time.hpp"
#include "http/input.hpp"

namespace quillet::team {

using http::invalid;

namespace {

// A number sent as JSON number or as the text a person typed.
std::optional<double> typed_number(const nlohmann::json& body, const char* field) {
  // Absent and null both mean no value; anything other than a number or a string is a 422.
  if (!body.contains(field) || body[field].is_null()) return std::nullopt;
  const auto& v = body[field];
  if (v.is_number()) return v.get<double>();
  if (!v.is_string()) invalid(field, std::string("„") + field + "“ muss eine Zahl sein.");
  std::string text = http::trim(v.get<std::string>());
  if (text.empty()) return std::nullopt;
  // A decimal comma becomes a point, then stod must consume the whole text: "12,50" gives 12.5,
  // while "12,50 €" or "1.234,5" (read as "1.234.5") stop early and give 422; an out-of-range text
  // throws and is reported the same way.
  for (auto& c : text)
    if (c == ',') c = '.';
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (...) {
    used = 0;
  }
  // isfinite also rejects "inf" and "nan", which stod accepts.
  if (used != text.size() || !std::isfinite(value))
    invalid(field, std::string("„") + field + "“ muss eine Zahl sein.");
  return value;
}

constexpr const char* kTextFields[] = {
    "email",          "gender",         "nationality",  "address_street",
    "address_number", "address_zip",    "address_city", "address_country",
    "arbeitsbereich", "activity",       "tax_id",       "social_security_nr",
    "health_insurance", "health_insurance_name", "bic", "bank_name"};

store::Value text_value(const nlohmann::json& body, const char* field, std::size_t max) {
  // An explicit null clears the column; otherwise the trimmed text capped at max, or null when
  // optional_name returns nothing.
  if (body[field].is_null()) return store::Value();
  auto text = http::optional_name(body, field, max);
  return text ? store::Value(*text) : store::Value();
}

store::Value day_value(const nlohmann::json& body, const char* field) {
  auto day = optional_day_field(body, field);
  return day ? store::Value(*day) : store::Value();
}

}  // namespace

PersonName person_name_from(const nlohmann::json& body) {
  // first_name wins when present; display_name is then not read and last_name defaults to empty.
  if (auto first = http::optional_name(body, "first_name", 60))
    return {*first, http::optional_name(body, "last_name", 60).value_or("")};
  const auto name = http::required_name(body, "display_name", 120);
  const auto blank = name.find(' ');
  // "Anna Maria Berg" splits into "Anna" and "Maria Berg"; a name without a blank gets an empty
  // last name.
  return {name.substr(0, blank), blank == std::string::npos ? "" : http::trim(name.substr(blank + 1))};
}

std::optional<std::string> optional_day_field(const nlohmann::json& body, const char* field) {
  auto text = !body.contains(field) || body[field].is_null() ? std::nullopt : http::optional_text(body, field, 10);
  if (text && !common::parse_day(*text)) invalid(field, std::string("„") + field + "“ muss ein Tag (JJJJ-MM-TT) sein.");
  return text;
}

std::optional<std::int64_t> euro_cents(const nlohmann::json& body, const char* field,
                                       std::int64_t max_euros) {
  auto euros = typed_number(body, field);
  if (!euros) return std::nullopt;
  // The range is checked in euros before rounding; "7,5" with max 1000 gives 750 cents.
  if (*euros < 0 || *euros > double(max_euros))
    invalid(field, std::string("„") + field + "“ muss zwischen 0 und " + std::to_string(max_euros) + " € liegen.");
  return std::llround(*euros * 100.0);
}

std::vector<FieldChange> master_data_changes(const nlohmann::json& body) {
  std::vector<FieldChange> out;
  if (body.contains("first_name")) {
    // When present it must be a name, so first_name cannot be cleared, while last_name may become
    // empty.
    out.push_back({"first_name", http::required_name(body, "first_name", 60)});
  }
  if (body.contains("last_name")) {
    out.push_back({"last_name", http::optional_name(body, "last_name", 60).value_or("")});
  }
  for (const char* field : kTextFields)
    if (body.contains(field)) out.push_back({field, text_value(body, field, 120)});
  if (body.contains("email")) {
    // email is already written through kTextFields above and must also contain an @; since invalid
    // throws, a failure returns no change list at all.
    auto email = http::optional_text(body, "email", 200);
    if (email && email->find('@') == std::string::npos) invalid("email", "„email“ ist keine E-Mail-Adresse.");
  }
  if (body.contains("iban")) {
    auto iban = body["iban"].is_null() ? std::nullopt : http::optional_text(body, "iban", 42);
    // Spaces are removed and letters upper-cased, so "de89 3704" is stored as "DE893704"; any
    // other non-alphanumeric character is a 422, and an empty result clears the column.
    std::string compact;
    if (iban)
      for (char c : *iban)
        if (c != ' ') compact += char(std::toupper(static_cast<unsigned char>(c)));
    for (char c : compact)
      if (!std::isalnum(static_cast<unsigned char>(c))) invalid("iban", "„iban“ darf nur Buchstaben und Ziffern enthalten.");
    out.push_back({"iban", compact.empty() ? store::Value() : store::Value(compact)});
  }
  for (const char* field : {"date_of_birth", "start_date"})
    if (body.contains(field)) out.push_back({field, day_value(body, field)});
  // One fact, two names: the payroll tab sends employment_type, the master
  // data contract_type.
  const char* contract = body.contains("contract_type")     ? "contract_type"
                         : body.contains("employment_type") ? "employment_type"
                                                             : nullptr;
  if (contract) {
    auto value = text_value(body, contract, 40);
    out.push_back({"contract_type", value});
    out.push_back({"employment_type", value});
  }
  if (body.contains("hourly_rate")) {
    // Any hourly_rate key, even null, resets rate_confirmed; rates are capped at 1000 €, salaries
    // at 100000 €.
    auto cents = euro_cents(body, "hourly_rate", 1000);
    out.push_back({"hourly_rate_cents", cents ? store::Value(*cents) : store::Value()});
    // A changed rate waits for its confirmation again (payroll tab).
    out.push_back({"rate_confirmed", std::int64_t(0)});
  }
  if (body.contains("monthly_salary")) {
    auto cents = euro_cents(body, "monthly_salary", 100000);
    out.push_back({"monthly_salary_cents", cents ? store::Value(*cents) : store::Value()});
  }
  if (body.contains("weekly_hours")) {
    auto hours = typed_number(body, "weekly_hours");
    if (hours && (*hours < 0 || *hours > 80)) invalid("weekly_hours", "„weekly_hours“ muss zwischen 0 und 80 liegen.");
    out.push_back({"weekly_hours", hours ? store::Value(*hours) : store::Value()});
  }
  if (body.contains("vacation_days")) {
    auto days = typed_number(body, "vacation_days");
    // vacation_days must be whole, so 24.5 is a 422; it is stored as an integer, while
    // weekly_hours stays fractional.
    if (days && (*days < 0 || *days > 366 || std::floor(*days) != *days))
      invalid("vacation_days", "„vacation_days“ muss eine ganze Zahl zwischen 0 und 366 sein.");
    out.push_back({"vacation_days", days ? store::Value(std::int64_t(*days)) : store::Value()});
  }
  return out;
}

}  // namespace quillet::team
