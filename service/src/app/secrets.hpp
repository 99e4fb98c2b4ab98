#pragma once
// Service secrets kept in files: created at first start with 32 random bytes
// (64 hex characters), mode 0600; refused when others may read them.
#include <string>

namespace quillet::app {

std::string load_or_create_key(const std::string& dir, const std::string& file_name);

}  // namespace quillet::app
