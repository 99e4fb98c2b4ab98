/*
 * Checks a reservation's create or change body field by field and copies each accepted value into
 * the given Reservation, leaving fields the body omits untouched. When creating, the guest's
 * names, phone and starts_at are read even if missing, so their required readers refuse the body;
 * when changing, only the fields present are read. The table asked for is returned instead of
 * stored, which leaves its placement to the caller, and moves_booking tells the caller whether a
 * change touches time, size or place.
 */
#include "guests/reservation_input.hpp"

#include <algorithm>
#include <array>

#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/text.hpp"

namespace quillet::guests {

using http::invalid;

namespace {

// Values are matched exactly, so case must agree.
constexpr std::array kSalutations{"Herr", "Frau", "Divers", "ohne"};
constexpr std::array kSources{"widget", "staff", "whatsapp", "phone", "other"};
constexpr std::size_t kTagLimit = 40;
constexpr std::size_t kMaxTags = 20;

// Exact comparison of v against each listed value.
template <std::size_t N>
bool one_of(const std::array<const char*, N>& values, const std::string& v) {
  return std::any_of(values.begin(), values.end(), [&](const char* x) { return v == x; });
}

// Trims each tag, drops empty ones and keeps the first of any duplicates in order; ["vip", " vip
// ", ""] becomes ["vip"].
std::vector<std::string> read_tags(const nlohmann::json& body) {
  const auto& list = body["tags"];
  if (!list.is_array()) invalid("tags", "Feld „tags“ muss eine Liste von Texten sein.");
  // The limit counts raw entries, before empty and duplicate tags are dropped.
  if (list.size() > kMaxTags) invalid("tags", "Höchstens 20 Tags.");
  std::vector<std::string> tags;
  for (const auto& t : list) {
    if (!t.is_string()) invalid("tags", "Feld „tags“ muss eine Liste von Texten sein.");
    const std::string tag = http::trim(t.get<std::string>());
    if (tag.empty()) continue;
    // The limit counts characters through character_count, and tags with bidirectional control
    // characters are refused too.
    if (http::character_count(tag) > kTagLimit || http::has_bidi_control(tag))
      invalid("tags", "Ein Tag ist zu lang oder enthält Steuerzeichen.");
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  }
  return tags;
}

std::optional<std::string> read_email(const nlohmann::json& body) {
  // Only an '@' and the absence of spaces are required of the address.
  auto email = http::optional_name(body, "email", 200);
  if (email && (email->find('@') == std::string::npos || email->find(' ') != std::string::npos))
    invalid("email", "Feld „email“ ist keine E-Mail-Adresse.");
  return email;
}

// Null or "" means "no value" for the optional ids.
std::optional<std::string> read_id(const nlohmann::json& body, std::string_view field) {
  // Absent and JSON null give no id without calling optional_name; anything else goes to it with a
  // limit of 64.
  const auto it = body.find(field);
  if (it == body.end() || it->is_null()) return std::nullopt;
  return http::optional_name(body, field, 64);
}

}  // namespace

std::optional<std::string> read_reservation(const nlohmann::json& body, Reservation& r,
                                            bool creating) {
  // On change a field is rewritten only when the body names it.
  if (creating || body.contains("first_name")) r.first_name = http::required_name(body, "first_name", 100);
  if (creating || body.contains("last_name")) r.last_name = http::required_name(body, "last_name", 100);
  if (creating || body.contains("phone")) r.phone = http::required_name(body, "phone", 40);
  if (body.contains("email")) r.email = read_email(body);
  if (body.contains("salutation")) {
    r.salutation = http::optional_name(body, "salutation", 20);
    if (r.salutation && !one_of(kSalutations, *r.salutation))
      invalid("salutation", "Feld „salutation“ muss Herr, Frau, Divers oder ohne sein.");
  }
  if (body.contains("tags")) r.tags = read_tags(body);
  // The flag changes only when optional_bool yields a value.
  if (auto opt_in = http::optional_bool(body, "email_opt_in")) r.email_opt_in = *opt_in;
  if (body.contains("notes")) r.notes = http::optional_text(body, "notes", 2000);
  if (creating || body.contains("starts_at")) {
    // parse_local_start takes a day and time without a zone offset and yields the start as an
    // integer minute.
    const auto start = parse_local_start(http::require_string(body, "starts_at"));
    if (!start)
      invalid("starts_at", "Feld „starts_at“ muss Tag und Uhrzeit ohne Zeitzone sein, etwa 2026-12-18T19:30:00.");
    r.start = *start;
  }
  if (body.contains("duration_minutes"))
    r.duration_minutes = http::int_in_range(body, "duration_minutes", 90, 15, kMaxDurationMinutes);
  if (body.contains("party_size")) r.party_size = http::int_in_range(body, "party_size", 2, 1, 500);
  if (body.contains("source")) {
    const auto source = http::require_string(body, "source");
    if (!one_of(kSources, source))
      invalid("source", "Feld „source“ muss widget, staff, whatsapp, phone oder other sein.");
    r.source = source;
  }
  if (body.contains("area_id")) r.area_id = read_id(body, "area_id");
  // Read on create and on change alike; absent, null and "" all come back as no table.
  return read_id(body, "table_id");
}

// Presence is enough: a field sent with its current value still counts as a move.
bool moves_booking(const nlohmann::json& body) {
  for (const char* field : {"starts_at", "duration_minutes", "party_size", "area_id", "table_id"})
    if (body.contains(field)) return true;
  return false;
}

}  // namespace quillet::guests
