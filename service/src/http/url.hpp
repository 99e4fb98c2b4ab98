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

// The request target as routes read it: the decoded path and query, or why
// they cannot be read. A path with a malformed escape, and a path or query
// that decodes to invalid UTF-8 or holds a NUL, is refused as a whole, so
// that no route and no database ever sees such text.
struct Target {
  std::string path;
  std::multimap<std::string, std::string> query;
  std::optional<std::string> unreadable;  // the detail of the 400 answer
};
Target read_target(std::string_view raw_path, std::string_view raw_query);

}  // namespace quillet::http
