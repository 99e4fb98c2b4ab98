/*
 * decode_at is the one UTF-8 decoder behind is_utf8 and has_bidi_control. It validates one
 * sequence, and each caller steps through the string by the length it reports. character_count
 * only counts lead bytes, so its answer is only a character count for input that is already valid.
 */
#include "http/text.hpp"

#include <cstdint>

namespace quillet::http {

namespace {

// The code point starting at s[i] and its length in bytes; length 0 for a
// malformed sequence.
struct Decoded {
  std::uint32_t code_point = 0;
  std::size_t length = 0;
};

Decoded decode_at(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::uint32_t cp = 0, min = 0;
  // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, so this range starts at 0xC2;
  // leads above 0xF4 would go past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return {};
  }
  if (i + length > s.size()) return {};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // min rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800, so it is refused.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, length};
}

}  // namespace

bool is_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto d = decode_at(s, i);
    if (d.length == 0) return false;
    i += d.length;
  }
  return true;
}

bool is_clean_text(std::string_view s) {
  return s.find('\0') == std::string_view::npos && is_utf8(s);
}

std::size_t character_count(std::string_view utf8) {
  std::size_t n = 0;
  // Counts each byte that is not a continuation byte (10xxxxxx): "é" is C3 A9 and counts once.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

bool has_bidi_control(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto d = decode_at(utf8, i);
    // A malformed byte is stepped over one byte at a time, so the scan keeps looking for controls
    // past it instead of stopping.
    if (d.length == 0) {
      ++i;
      continue;
    }
    const auto cp = d.code_point;
    if (cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
        (cp >= 0x2066 && cp <= 0x2069))
      return true;
    i += d.length;
  }
  return false;
}

}  // namespace quillet::http
