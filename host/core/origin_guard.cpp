/*
 * Parses http(s) URLs strictly and decides whether a URL falls under a configured origin.
 * parse_url splits scheme, authority and path, and refuses anything outside plain printable ASCII
 * as well as userinfo or percent signs in the authority. decode_path and has_dot_segment then vet
 * the path. parse_origin also demands a path free of escapes, while url_within_origin compares
 * scheme, host and port exactly and requires the decoded path to equal the base path or continue
 * it after a '/'.
 */
#include "origin_guard.hpp"

#include <cctype>

namespace quillet::host {
namespace {

struct ParsedUrl {
  std::string scheme, host;
  int port = 0;
  std::string path;  // raw, up to '?' or '#'
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool plain_ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c <= 0x20 || c >= 0x7f || c == '\\') return false;
  return true;
}

bool valid_host(std::string_view h) {
  if (h.empty()) return false;
  if (h.front() == '[') {
    if (h.back() != ']' || h.size() < 3) return false;
    for (char c : h.substr(1, h.size() - 2))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    return true;
  }
  for (char c : h)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  return true;
}

std::optional<ParsedUrl> parse_url(std::string_view url) {
  if (!plain_ascii(url)) return std::nullopt;
  auto sep = url.find("://");
  if (sep == std::string_view::npos) return std::nullopt;
  ParsedUrl p;
  p.scheme = lower(url.substr(0, sep));
  int default_port = p.scheme == "http" ? 80 : p.scheme == "https" ? 443 : 0;
  if (default_port == 0) return std::nullopt;
  auto rest = url.substr(sep + 3);
  auto auth_end = rest.find_first_of("/?#");
  auto authority = rest.substr(0, auth_end);
  if (authority.find_first_of("@%") != std::string_view::npos) return std::nullopt;
  auto colon = authority.rfind(':');
  // A colon counts as a port separator only when no ']' follows it, so "[::1]" keeps its colons
  // while "[::1]:8080" gives port 8080.
  if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    auto port_text = authority.substr(colon + 1);
    // Allowing at most five digits keeps stoi within range before the 1..65535 check.
    if (port_text.empty() || port_text.size() > 5) return std::nullopt;
    for (char c : port_text)
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    p.port = std::stoi(std::string(port_text));
    if (p.port < 1 || p.port > 65535) return std::nullopt;
    authority = authority.substr(0, colon);
  } else {
    p.port = default_port;
  }
  if (!valid_host(authority)) return std::nullopt;
  p.host = lower(authority);
  if (auth_end != std::string_view::npos) {
    auto tail = rest.substr(auth_end);
    p.path = std::string(tail.substr(0, tail.find_first_of("?#")));
  }
  return p;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Decodes once, as the service will; refuses encoded separators and NUL.
std::optional<std::string> decode_path(std::string_view raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') {
      out += raw[i];
      continue;
    }
    // A '%' needs two following characters, so a path ending in "%4" fails.
    if (i + 2 >= raw.size()) return std::nullopt;
    int hi = hex_value(raw[i + 1]), lo = hex_value(raw[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    char c = static_cast<char>(hi * 16 + lo);
    if (c == '/' || c == '\\' || c == '\0') return std::nullopt;
    out += c;
    i += 2;
  }
  return out;
}

bool has_dot_segment(std::string_view path) {
  size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('/', start);
    auto seg =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (seg == "." || seg == "..") return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string Origin::to_string() const {
  std::string s = scheme + "://" + host;
  // The scheme is only http or https here, so port 443 for https and 80 for http are left out.
  if (port != (scheme == "https" ? 443 : 80)) s += ":" + std::to_string(port);
  return s + base_path;
}

std::optional<Origin> parse_origin(std::string_view text) {
  if (text.find_first_of("?#") != std::string_view::npos) return std::nullopt;
  auto url = parse_url(text);
  if (!url) return std::nullopt;
  auto path = decode_path(url->path);
  // Comparing the decoded path with the raw one refuses any percent escape in a configured origin.
  if (!path || has_dot_segment(*path) || *path != url->path) return std::nullopt;
  while (!path->empty() && path->back() == '/') path->pop_back();
  return Origin{url->scheme, url->host, url->port, *path};
}

bool url_within_origin(std::string_view text, const Origin& origin) {
  auto url = parse_url(text);
  if (!url || url->scheme != origin.scheme || url->host != origin.host || url->port != origin.port)
    return false;
  auto path = decode_path(url->path);
  if (!path || has_dot_segment(*path)) return false;
  if (path->empty()) return origin.base_path.empty();
  if (path->front() != '/') return false;
  // With base "/menu", "/menu" and "/menu/x" pass but "/menux" fails, since the base must end the
  // path or be followed by '/'.
  return origin.base_path.empty() || *path == origin.base_path ||
         path->starts_with(origin.base_path + "/");
}

}  // namespace quillet::host
