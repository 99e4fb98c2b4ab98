#pragma once
// Files the team keeps in its own tables (staff documents, notice photos):
// their type told by their bytes, and their base64 form for storage.
#include <optional>
#include <string>

namespace quillet::team {

// The type is what the bytes are, not what the name or the sender claims:
// PDF, PNG and JPEG by their signature, Word files by signature and name.
std::optional<std::string> sniffed_type(const std::string& bytes, const std::string& name);

std::string to_base64(const std::string& bytes);
// nullopt for text that is not base64.
std::optional<std::string> from_base64(const std::string& encoded);

}  // namespace quillet::team
