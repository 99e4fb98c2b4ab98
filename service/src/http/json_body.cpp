/*
 * Typed readers for JSON request bodies and query days. find() treats a missing key and null
 * alike; require() turns that into a "fehlt" error, and the as_* helpers refuse any other JSON
 * type, without coercion. is_day and is_time check form and calendar range by hand. Every failure
 * throws a 422 naming the field.
 */
#include "http/json_body.hpp"

#include <limits>

#include "http/http_error.hpp"
#include "http/strict_json.hpp"

namespace quillet::http {

namespace {

[[noreturn]] void field_error(std::string_view field, const std::string& message) {
  throw HttpError(422, nlohmann::json{{"message", message}, {"field", std::string(field)}});
}

const nlohmann::json* find(const nlohmann::json& obj, std::string_view field) {
  auto it = obj.find(std::string(field));
  // A key set to null counts as absent, so a required field sent as null gets the same "fehlt"
  // error as an omitted one.
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

const nlohmann::json& require(const nlohmann::json& obj, std::string_view field) {
  const auto* v = find(obj, field);
  if (!v) field_error(field, "Feld „" + std::string(field) + "“ fehlt.");
  return *v;
}

std::string as_string(const nlohmann::json& v, std::string_view field) {
  if (!v.is_string()) field_error(field, "Feld „" + std::string(field) + "“ muss ein Text sein.");
  return v.get<std::string>();
}

// A float such as 2.0 is neither unsigned nor integer here, so it fails like a string would.
std::int64_t as_int(const nlohmann::json& v, std::string_view field) {
  // nlohmann counts unsigned numbers as integers too: check the range first.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
      return std::int64_t(v.get<std::uint64_t>());
  } else if (v.is_number_integer()) {
    return v.get<std::int64_t>();
  }
  // Also reached for unsigned values above the int64 maximum.
  field_error(field, "Feld „" + std::string(field) + "“ muss eine ganze Zahl sein.");
}

bool as_bool(const nlohmann::json& v, std::string_view field) {
  if (!v.is_boolean()) field_error(field, "Feld „" + std::string(field) + "“ muss wahr oder falsch sein.");
  return v.get<bool>();
}

bool digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// This cannot overflow: callers only pass checked digit runs of at most four characters.
int number(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

// For example, 2024 and 2000 are leap years, while 1900 is not.
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool is_day(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  auto y = s.substr(0, 4), m = s.substr(5, 2), d = s.substr(8, 2);
  if (!digits(y) || !digits(m) || !digits(d)) return false;
  int year = number(y), month = number(m), day = number(d);
  static const int days_in[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Year 0000 and day 00 are refused before the table lookup, and month is checked to lie in 1–12
  // so the index stays in bounds.
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  // For example, "2024-02-29" gives limit 29 and passes, while "2023-02-29" gives 28 and fails.
  int limit = days_in[month - 1] + (month == 2 && leap(year) ? 1 : 0);
  return day <= limit;
}

bool is_time(std::string_view s) {
  // Exactly "HH:MM" is required, so "9:30" fails on size and "24:00" on the hour.
  if (s.size() != 5 || s[2] != ':') return false;
  auto h = s.substr(0, 2), m = s.substr(3, 2);
  return digits(h) && digits(m) && number(h) < 24 && number(m) < 60;
}

nlohmann::json json_body(const Request& req) {
  if (req.body.empty())
    throw HttpError(422, "Die Anfrage hat keinen Inhalt (body required).");
  auto parsed = parse_strict_json(req.body);
  if (!parsed.is_object()) throw HttpError(422, "Der Inhalt muss ein JSON-Objekt sein.");
  return parsed;
}

nlohmann::json optional_json_body(const Request& req) {
  if (req.body.empty()) return nlohmann::json::object();
  return json_body(req);
}

std::string require_string(const nlohmann::json& obj, std::string_view field) {
  return as_string(require(obj, field), field);
}

std::optional<std::string> optional_string(const nlohmann::json& obj, std::string_view field) {
  const auto* v = find(obj, field);
  if (!v) return std::nullopt;
  return as_string(*v, field);
}

std::int64_t require_int(const nlohmann::json& obj, std::string_view field) {
  return as_int(require(obj, field), field);
}

std::optional<std::int64_t> optional_int(const nlohmann::json& obj, std::string_view field) {
  const auto* v = find(obj, field);
  if (!v) return std::nullopt;
  return as_int(*v, field);
}

bool require_bool(const nlohmann::json& obj, std::string_view field) {
  return as_bool(require(obj, field), field);
}

std::optional<bool> optional_bool(const nlohmann::json& obj, std::string_view field) {
  const auto* v = find(obj, field);
  if (!v) return std::nullopt;
  return as_bool(*v, field);
}

std::string require_day(const nlohmann::json& obj, std::string_view field) {
  auto s = require_string(obj, field);
  if (!is_day(s))
    field_error(field, "Feld „" + std::string(field) + "“ muss ein Datum (JJJJ-MM-TT) sein.");
  return s;
}

std::string require_time(const nlohmann::json& obj, std::string_view field) {
  auto s = require_string(obj, field);
  if (!is_time(s))
    field_error(field, "Feld „" + std::string(field) + "“ muss eine Uhrzeit (HH:MM) sein.");
  return s;
}

std::string require_query_day(const Request& req, std::string_view name) {
  auto v = req.query_value(name);
  if (!v) field_error(name, "Parameter „" + std::string(name) + "“ fehlt.");
  if (!is_day(*v))
    field_error(name, "Parameter „" + std::string(name) + "“ muss ein Datum (JJJJ-MM-TT) sein.");
  return *v;
}

}  // namespace quillet::http
