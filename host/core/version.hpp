#pragma once
#include <optional>
#include <string_view>

namespace quillet::host {

// The one version of this program: `--version` prints it and the updater
// compares manifests against it.
inline constexpr std::string_view kHostVersion = "1.0.10";

// Compares dotted versions numerically ("1.0.10" > "1.0.9"); a pre-release
// suffix ("-beta.2") sorts before the release it precedes; build metadata
// ("+abc") is ignored. Returns nullopt when either string is not a version.
std::optional<int> compare_versions(std::string_view a, std::string_view b);

}  // namespace quillet::host
