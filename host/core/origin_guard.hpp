#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quillet::host {

// A configured origin: scheme://host[:port], optionally with a base path.
struct Origin {
  std::string scheme;     // "http" or "https", lower case
  std::string host;       // lower case
  int port = 0;           // explicit or the scheme's default
  std::string base_path;  // "" or "/prefix" without a trailing slash

  // "scheme://host[:port][/base]" with the default port left out.
  std::string to_string() const;
};

// Accepts only http(s) origins without userinfo, query or fragment.
std::optional<Origin> parse_origin(std::string_view text);

// Whether `url` addresses the venue service: same scheme, host and port, and
// a path under the origin's. Anything a URL parser might read differently
// from this check (userinfo, backslashes, encoded slashes or dot segments,
// whitespace) is refused rather than interpreted.
bool url_within_origin(std::string_view url, const Origin& origin);

}  // namespace quillet::host
