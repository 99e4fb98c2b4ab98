/*
 * Trims blanks and uppercases a typed venue code. It returns nothing for a code that is too short
 * or too long, or that holds anything other than letters, digits and '-'.
 */
#include "identity/venue_code.hpp"

namespace quillet::identity {

std::optional<std::string> normal_venue_code(std::string_view typed) {
  constexpr std::string_view blanks = " \t\r\n";
  // Blanks around a code are forgiven, a page of them is not.
  if (typed.size() > 2 * kMaxVenueCodeLength) return std::nullopt;
  auto begin = typed.find_first_not_of(blanks);
  if (begin == std::string_view::npos) return std::nullopt;
  auto code = typed.substr(begin, typed.find_last_not_of(blanks) - begin + 1);
  if (code.size() < 2 || code.size() > kMaxVenueCodeLength) return std::nullopt;
  std::string out;
  out.reserve(code.size());
  for (char c : code) {
    // Only ASCII letters are folded; the bytes of a letter such as "ä" fail the next check.
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return std::nullopt;
    out.push_back(c);
  }
  return out;
}

}  // namespace quillet::identity
