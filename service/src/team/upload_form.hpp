#pragma once
// A multipart/form-data body as the interface's upload sends it: named text
// fields and at most one file. 400 for a body that is not such a form.
#include <map>
#include <optional>
#include <string>

#include "http/request.hpp"

namespace quillet::team {

struct UploadedFile {
  std::string field;
  std::string file_name;  // as sent; callers keep only what they show
  std::string content_type;
  std::string bytes;
};

struct UploadForm {
  std::map<std::string, std::string> fields;
  std::optional<UploadedFile> file;
};

UploadForm parse_upload_form(const http::Request& req);

}  // namespace quillet::team
