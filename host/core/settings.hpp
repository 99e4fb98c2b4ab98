#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::host {

// Every origin defaults to empty: nothing is contacted unless configured.
struct HostSettings {
  std::string service_origin;  // canonical "scheme://host[:port]"
  std::string menu_origin;
  std::string update_endpoint;  // address of the update manifest
  std::string update_pubkey;    // Base64 of a minisign public-key file
};

struct PartialSettings {
  std::optional<std::string> service_origin, menu_origin, update_endpoint, update_pubkey;
};

// <config dir>/quillet-desktop/settings.json, from XDG_CONFIG_HOME or HOME.
std::string default_settings_path(
    const std::function<std::optional<std::string>(const char*)>& getenv);

// Reads the JSON settings file (absent is fine) and the QUILLET_* variables.
// Throws std::runtime_error with a message naming the bad value.
PartialSettings read_settings_file(const std::string& path);
PartialSettings read_settings_env(
    const std::function<std::optional<std::string>(const char*)>& getenv);

// Later layers win: file, then environment, then flags. Origins are checked
// and brought to canonical form; a bad value throws std::runtime_error.
HostSettings merge_settings(const PartialSettings& file, const PartialSettings& env,
                            const PartialSettings& flags);

}  // namespace quillet::host
