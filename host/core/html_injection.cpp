/*
 * Builds the Content-Security-Policy text from a template and splices it, with the two bridge
 * script tags, into a page's HTML at the earliest point it can find. fill_policy substitutes the
 * service origin. inject_host_head escapes that policy for a double-quoted attribute and looks for
 * <head>, then <html>, then <!doctype>, wrapping the block in its own <head> when the page has
 * none.
 */
#include "html_injection.hpp"

#include <cctype>

namespace quillet::host {
namespace {

constexpr std::string_view kOriginToken = "%SERVICE_ORIGIN%";

std::string escape_attribute(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// `word` must be lower case, since only the HTML characters are lowered before comparing.
bool iequals_at(std::string_view s, size_t pos, std::string_view word) {
  if (pos + word.size() > s.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[pos + i])) != word[i]) return false;
  return true;
}

// Position just after the opening tag `<name ...>`, or npos; `<header>` is
// not `<head>`.
size_t after_opening_tag(std::string_view html, std::string_view name) {
  for (size_t pos = html.find('<'); pos != std::string_view::npos; pos = html.find('<', pos + 1)) {
    if (!iequals_at(html, pos + 1, name)) continue;
    size_t next = pos + 1 + name.size();
    // The character after the name must end the name: for "<header>", "head" matches but 'e'
    // follows, so the search moves on.
    if (next < html.size() &&
        (html[next] == '>' || std::isspace(static_cast<unsigned char>(html[next])))) {
      size_t close = html.find('>', next);
      // A matching opening tag with no closing '>' ends the search with npos instead of trying
      // later tags.
      return close == std::string_view::npos ? std::string_view::npos : close + 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::string fill_policy(std::string_view policy_template, std::string_view service_origin) {
  std::string out;
  size_t start = 0;
  for (size_t pos; (pos = policy_template.find(kOriginToken, start)) != std::string_view::npos;
       start = pos + kOriginToken.size()) {
    out.append(policy_template.substr(start, pos - start));
    // Without an origin the spaces before the token are dropped too, so "connect-src 'self'
    // %SERVICE_ORIGIN%;" becomes "connect-src 'self';".
    if (service_origin.empty()) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
    } else {
      out.append(service_origin);
    }
  }
  out.append(policy_template.substr(start));
  // Trailing newlines and spaces are trimmed, so a template file's final newline does not end up
  // inside the attribute.
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' '))
    out.pop_back();
  return out;
}

std::string inject_host_head(std::string_view html, std::string_view policy) {
  std::string block =
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" + escape_attribute(policy) + "\">";
  block += "<script src=\"" + std::string(kQWebChannelScriptPath) + "\"></script>";
  block += "<script src=\"" + std::string(kBootstrapScriptPath) + "\"></script>";

  std::string out(html);
  if (size_t at = after_opening_tag(html, "head"); at != std::string_view::npos)
    return out.insert(at, block);
  if (size_t at = after_opening_tag(html, "html"); at != std::string_view::npos)
    return out.insert(at, "<head>" + block + "</head>");
  if (size_t at = after_opening_tag(html, "!doctype"); at != std::string_view::npos)
    return out.insert(at, "<head>" + block + "</head>");
  return "<head>" + block + "</head>" + out;
}

}  // namespace quillet::host
