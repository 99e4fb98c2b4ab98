#pragma once
#include <string>
#include <string_view>
#include <variant>

namespace quillet::host {

// What the update server publishes:
//   { "version": "1.0.11", "notes": "…", "pub_date": "…",
//     "platforms": { "linux-x86_64": { "url": "https://…/quillet-desktop",
//                                      "signature": "<Base64 of the .minisig file>" } } }
// On Linux the archive is the new executable itself.
struct UpdateOffer {
  std::string version;
  std::string url;        // empty when the manifest has no entry for this platform,
  std::string signature;  // and then `unusable` says why
  std::string unusable;
};

struct ManifestError {
  std::string message;
};

// The platform key of this build, e.g. "linux-x86_64".
std::string_view current_platform();

std::variant<UpdateOffer, ManifestError> parse_update_manifest(std::string_view json,
                                                               std::string_view platform);

}  // namespace quillet::host
