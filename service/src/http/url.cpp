/*
 * Turns the raw path and query of a request into a Target. percent_decode works on bytes only.
 * read_target then checks the decoded path, and each query name and value, with is_clean_text, and
 * records the first failure as unreadable. Query pairs are split on '&' and then on the first '='.
 */
#include "http/url.hpp"

#include "http/text.hpp"

namespace quillet::http {

namespace {
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::string> percent_decode(std::string_view s, bool plus_is_space) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      // An escape needs two characters after '%', so a lone "%" or "%4" at the end returns
      // nullopt.
      if (i + 2 >= s.size()) return std::nullopt;
      int hi = hex_value(s[i + 1]), lo = hex_value(s[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      // Decoded bytes are not checked here: "%00" gives a NUL and "%FF" a stray byte, and
      // read_target refuses both later.
      out.push_back(char(hi * 16 + lo));
      i += 2;
    } else if (c == '+' && plus_is_space) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::multimap<std::string, std::string> parse_query(std::string_view query) {
  std::multimap<std::string, std::string> out;
  while (!query.empty()) {
    auto amp = query.find('&');
    auto pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    // Empty pairs, as in "a=1&&b=2" or after a trailing '&', are skipped.
    if (pair.empty()) continue;
    auto eq = pair.find('=');
    auto key = percent_decode(pair.substr(0, eq), true);
    // A pair without '=', such as "flag", gets an empty value; a pair whose key decodes empty
    // ("=x") or has a bad escape is dropped.
    auto value = eq == std::string_view::npos ? std::optional<std::string>("")
                                              : percent_decode(pair.substr(eq + 1), true);
    if (key && value && !key->empty()) out.emplace(std::move(*key), std::move(*value));
  }
  return out;
}

Target read_target(std::string_view raw_path, std::string_view raw_query) {
  Target t;
  auto path = percent_decode(raw_path);
  if (!path || !is_clean_text(*path)) {
    t.unreadable = "Ungültige Adresse.";
    return t;
  }
  t.path = std::move(*path);
  t.query = parse_query(raw_query);
  // The multimap iterates in key order, so the failure reported is the first bad name or value in
  // that order, not in the order of the text.
  for (const auto& [name, value] : t.query) {
    if (!is_clean_text(name)) {
      t.unreadable = "Ungültiger Parameter in der Adresse.";
    } else if (!is_clean_text(value)) {
      t.unreadable = "Parameter „" + name + "“ ist kein gültiger Text.";
    }
    if (t.unreadable) break;
  }
  return t;
}

}  // namespace quillet::http
