#pragma once
// Checks on text from outside (paths, query values, JSON strings), shared by
// every reader so that each route inherits them.
#include <cstddef>
#include <string_view>

namespace quillet::http {

// Well-formed UTF-8: no stray or truncated sequences, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool is_utf8(std::string_view s);
// Valid UTF-8 without NUL: a NUL cuts text short in the databases and in C
// strings, so that what is checked is not what is stored.
bool is_clean_text(std::string_view s);
// Characters (code points) of valid UTF-8, as a user counts them.
std::size_t character_count(std::string_view utf8);
// Whether the text holds a bidirectional control (U+061C, U+200E, U+200F,
// U+202A–U+202E, U+2066–U+2069), which can make a name or a code read as
// another.
bool has_bidi_control(std::string_view utf8);

}  // namespace quillet::http
