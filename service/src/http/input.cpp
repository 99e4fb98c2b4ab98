/*
 * Field readers built on the json_body readers. They trim and length-check texts, refuse
 * bidirectional controls in names, and check integers against inclusive bounds and day ranges
 * against a maximum span. Each failure throws a 422 whose detail carries the field name next to
 * the message.
 */
#include "http/input.hpp"

#include "common/civil_time.hpp"
#include "http/http_error.hpp"
#include "http/json_body.hpp"
#include "http/text.hpp"

namespace quillet::http {

void invalid(std::string_view field, const std::string& message) {
  throw HttpError(422, nlohmann::json{{"message", message}, {"field", std::string(field)}});
}

// Only space, tab, CR and LF are stripped; an all-blank input gives an empty string.
std::string trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

std::optional<std::string> optional_text(const nlohmann::json& body, std::string_view field,
                                         std::size_t max_length) {
  auto raw = optional_string(body, field);
  if (!raw) return std::nullopt;
  // The length is counted after trimming, so surrounding blanks never count against max_length.
  std::string text = trim(*raw);
  if (text.empty()) return std::nullopt;
  if (character_count(text) > max_length) {
    invalid(field, "Feld „" + std::string(field) + "“ ist zu lang (höchstens " +
                       std::to_string(max_length) + " Zeichen).");
  }
  return text;
}

std::string required_text(const nlohmann::json& body, std::string_view field,
                          std::size_t max_length) {
  // Checking first lets a missing or non-text field fail with its own message; a blank text then
  // gets the "darf nicht leer sein" message below.
  require_string(body, field);  // 422 when missing or not a text
  auto text = optional_text(body, field, max_length);
  if (!text) invalid(field, "Feld „" + std::string(field) + "“ darf nicht leer sein.");
  return *text;
}

std::optional<std::string> optional_name(const nlohmann::json& body, std::string_view field,
                                         std::size_t max_length) {
  auto text = optional_text(body, field, max_length);
  // Bidi controls are checked only after the length check has passed.
  if (text && has_bidi_control(*text)) {
    invalid(field, "Feld „" + std::string(field) +
                       "“ enthält Steuerzeichen für die Schreibrichtung; sie sind in Namen und "
                       "Codes nicht erlaubt.");
  }
  return text;
}

std::string required_name(const nlohmann::json& body, std::string_view field,
                          std::size_t max_length) {
  require_string(body, field);  // 422 when missing or not a text
  auto text = optional_name(body, field, max_length);
  if (!text) invalid(field, "Feld „" + std::string(field) + "“ darf nicht leer sein.");
  return *text;
}

std::optional<std::string> optional_time(const nlohmann::json& body, std::string_view field) {
  // An absent or null field gives nothing. Any present string, even an empty one, must pass
  // require_time.
  if (!optional_string(body, field)) return std::nullopt;
  return require_time(body, field);
}

namespace {
// Both bounds are inclusive.
std::int64_t within(std::int64_t v, std::string_view field, std::int64_t min, std::int64_t max) {
  if (v < min || v > max) {
    invalid(field, "Feld „" + std::string(field) + "“ muss zwischen " + std::to_string(min) +
                       " und " + std::to_string(max) + " liegen.");
  }
  return v;
}
}  // namespace

std::int64_t int_in_range(const nlohmann::json& body, std::string_view field, std::int64_t fallback,
                          std::int64_t min, std::int64_t max) {
  // The fallback goes through the same range check, so a fallback outside [min, max] fails even
  // when the field is absent.
  return within(optional_int(body, field).value_or(fallback), field, min, max);
}

std::int64_t required_int_in_range(const nlohmann::json& body, std::string_view field,
                                   std::int64_t min, std::int64_t max) {
  return within(require_int(body, field), field, min, max);
}

void check_day_range(const DayPeriod& range, std::string_view to_name, int max_days) {
  // An unparsable day becomes 0; required_day_range only passes days already checked by
  // require_query_day.
  const int first = common::parse_day(range.first).value_or(0);
  const int last = common::parse_day(range.last).value_or(0);
  if (last < first) invalid(to_name, "Das Ende des Zeitraums liegt vor seinem Anfang.");
  // The span counts both ends. With max_days 400, first = 10 and last = 409 give 399 and pass (400
  // days), while last = 410 gives 400 and fails.
  if (last - first >= max_days) {
    invalid(to_name, "Der Zeitraum ist zu lang (höchstens " + std::to_string(max_days) + " Tage).");
  }
}

DayPeriod required_day_range(const Request& req, std::string_view from_name,
                             std::string_view to_name, int max_days) {
  DayPeriod range{require_query_day(req, from_name), require_query_day(req, to_name)};
  check_day_range(range, to_name, max_days);
  return range;
}

std::optional<std::string> optional_query_day(const Request& req, std::string_view name) {
  auto v = req.query_value(name);
  // An empty query value counts as absent; any other value is returned as given once it parses as
  // a day.
  if (!v || v->empty()) return std::nullopt;
  if (!common::parse_day(*v))
    invalid(name, "Parameter „" + std::string(name) + "“ ist kein Tag (JJJJ-MM-TT).");
  return v;
}

}  // namespace quillet::http
