/*
 * Loads the four host settings from a JSON file, QUILLET_* environment variables and flags, then
 * merges and validates them. kFields ties each JSON key and variable name to a PartialSettings
 * member, so both readers share one loop. merge_settings picks each value by layer precedence and
 * brings origins to canonical form, throwing std::runtime_error on bad input.
 */
#include "settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "origin_guard.hpp"

namespace quillet::host {
namespace {

struct Field {
  const char* json_key;
  const char* env_name;
  std::optional<std::string> PartialSettings::*member;
};

const Field kFields[] = {
    {"service_origin", "QUILLET_SERVICE_ORIGIN", &PartialSettings::service_origin},
    {"menu_origin", "QUILLET_MENU_ORIGIN", &PartialSettings::menu_origin},
    {"update_endpoint", "QUILLET_UPDATE_ENDPOINT", &PartialSettings::update_endpoint},
    {"update_pubkey", "QUILLET_UPDATE_PUBKEY", &PartialSettings::update_pubkey},
};

std::string canonical_origin(const std::string& value, const char* what) {
  // An empty value means unset and passes through, leaving the origin empty.
  if (value.empty()) return {};
  auto origin = parse_origin(value);
  if (!origin)
    throw std::runtime_error(std::string("invalid ") + what + " \"" + value +
                             "\": expected http(s)://host[:port]");
  return origin->to_string();
}

std::string checked_endpoint(const std::string& value) {
  if (value.empty()) return {};
  // Only the scheme prefix is checked; the rest of the address is kept as written.
  if (!value.starts_with("https://") && !value.starts_with("http://"))
    throw std::runtime_error("invalid update endpoint \"" + value +
                             "\": expected an http(s) address");
  return value;
}

}  // namespace

std::string default_settings_path(
    const std::function<std::optional<std::string>(const char*)>& getenv) {
  std::string base;
  // With HOME=/home/u and no XDG_CONFIG_HOME, the result is
  // /home/u/.config/quillet-desktop/settings.json. With neither variable, the path is relative to
  // the working directory.
  if (auto xdg = getenv("XDG_CONFIG_HOME"); xdg && !xdg->empty())
    base = *xdg;
  else if (auto home = getenv("HOME"); home && !home->empty())
    base = *home + "/.config";
  else
    base = ".";
  return base + "/quillet-desktop/settings.json";
}

PartialSettings read_settings_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields all fields unset rather than an error.
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  // Exceptions are off here, so malformed JSON comes back as a discarded value and is reported
  // below with the path.
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object())
    throw std::runtime_error("settings file " + path + " is not a JSON object");
  PartialSettings out;
  for (auto& f : kFields) {
    auto it = json.find(f.json_key);
    // A JSON null is treated like a missing key.
    if (it == json.end() || it->is_null()) continue;
    if (!it->is_string())
      throw std::runtime_error("settings file " + path + ": \"" + f.json_key +
                               "\" must be a string");
    out.*f.member = it->get<std::string>();
  }
  return out;
}

PartialSettings read_settings_env(
    const std::function<std::optional<std::string>(const char*)>& getenv) {
  PartialSettings out;
  for (auto& f : kFields)
    if (auto v = getenv(f.env_name)) out.*f.member = *v;
  return out;
}

HostSettings merge_settings(const PartialSettings& file, const PartialSettings& env,
                            const PartialSettings& flags) {
  auto pick = [&](std::optional<std::string> PartialSettings::*m) {
    // The first layer holding a value wins, even an empty one, so an empty environment variable
    // clears a value from the file.
    for (auto* layer : {&flags, &env, &file})
      if (layer->*m) return *(layer->*m);
    return std::string();
  };
  HostSettings s;
  s.service_origin =
      canonical_origin(pick(&PartialSettings::service_origin), "venue-service origin");
  s.menu_origin = canonical_origin(pick(&PartialSettings::menu_origin), "guest-menu origin");
  s.update_endpoint = checked_endpoint(pick(&PartialSettings::update_endpoint));
  s.update_pubkey = pick(&PartialSettings::update_pubkey);
  return s;
}

}  // namespace quillet::host
