#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quillet::host {

std::string base64_encode(std::string_view bytes);
// Standard alphabet with padding; line breaks and spaces are skipped.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace quillet::host
