#pragma once
// JSON as the service reads it from outside: checked while it is parsed, so
// that a hostile text is refused at its first fault instead of being built
// in memory first. Refused (HttpError 422, naming the field where there is
// one): malformed JSON or UTF-8, a key twice in one object (which of the two
// would a check see, which one the store?), a NUL in a key or a text (it
// cuts text short in the databases), nesting deeper than kMaxJsonDepth.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace quillet::http {

inline constexpr std::size_t kMaxJsonDepth = 32;

nlohmann::json parse_strict_json(std::string_view text);

}  // namespace quillet::http
