/*
 * Reads the update manifest JSON and picks the entry for one platform. A malformed document or a
 * missing version is an error. A missing platform entry instead returns an offer with only the
 * version and `unusable` set, so the caller can still compare versions.
 */
#include "update_manifest.hpp"

#include <nlohmann/json.hpp>

namespace quillet::host {

// Chosen at compile time from the target macros; other targets get "unknown" and are looked up
// under that key.
std::string_view current_platform() {
#if defined(__linux__) && defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__linux__) && defined(__aarch64__)
  return "linux-aarch64";
#else
  return "unknown";
#endif
}

std::variant<UpdateOffer, ManifestError> parse_update_manifest(std::string_view text,
                                                               std::string_view platform) {
  // Parsing with exceptions off turns malformed text into a discarded value instead of a throw.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object())
    return ManifestError{"the update manifest is not a JSON object"};
  auto version = json.find("version");
  if (version == json.end() || !version->is_string() || version->get<std::string>().empty())
    return ManifestError{"the update manifest has no version"};
  UpdateOffer offer{version->get<std::string>(), {}, {}, {}};
  auto platforms = json.find("platforms");
  if (platforms == json.end() || !platforms->is_object()) {
    offer.unusable = "the update manifest has no platforms";
    return offer;
  }
  auto entry = platforms->find(std::string(platform));
  if (entry == platforms->end() || !entry->is_object()) {
    offer.unusable = "the update manifest offers nothing for " + std::string(platform);
    return offer;
  }
  auto url = entry->find("url");
  auto signature = entry->find("signature");
  if (url == entry->end() || !url->is_string() || signature == entry->end() ||
      !signature->is_string()) {
    offer.unusable =
        "the update manifest entry for " + std::string(platform) + " needs url and signature";
    return offer;
  }
  offer.url = url->get<std::string>();
  offer.signature = signature->get<std::string>();
  return offer;
}

}  // namespace quillet::host
