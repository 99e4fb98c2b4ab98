#pragma once
// Percent-decoding of request targets, kept apart from the HTTP library so
// that it is unit-tested on its own.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::http {

// nullopt for a malformed escape. plus_is_space: query strings only.
std::optional<std::string> percent_decode(std::string_view s, bool plus_is_space = false);
// "a=1&b=x%20y" → {a:1, b:"x y"}; malformed pairs are skipped.
std::multimap<std::string, std::string> parse_query(std::string_view query);

}  // namespace quillet::http
