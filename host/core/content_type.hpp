#pragma once
#include <string_view>

namespace quillet::host {

// The content type the web view gets for an embedded file, from its extension.
std::string_view content_type_for(std::string_view path);

bool is_html_path(std::string_view path);

}  // namespace quillet::host
