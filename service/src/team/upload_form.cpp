/*
 * Parses a multipart/form-data request body into named text fields and at most one file. It takes
 * the boundary from the Content-Type header, then walks the body one part at a time: each part's
 * headers run up to the blank line, and its content runs up to the next CRLF and delimiter. Any
 * departure from that shape ends in a 400 through unreadable.
 */
#include "team/upload_form.hpp"

#include "http/http_error.hpp"

namespace quillet::team {

namespace {

[[noreturn]] void unreadable() { http::fail(400, "Das Formular ist kein lesbarer Datei-Upload."); }

// The value of `name="…"` in a header line, or nothing.
std::optional<std::string> quoted_param(const std::string& header, const std::string& name) {
  const std::string key = name + "=\"";
  // A match must start the header or follow a space or semicolon, so a search for name="…" skips
  // the name=" that sits inside filename=".
  auto at = header.find(key);
  while (at != std::string::npos && at > 0 && header[at - 1] != ' ' && header[at - 1] != ';') at = header.find(key, at + 1);
  if (at == std::string::npos) return std::nullopt;
  const auto start = at + key.size();
  const auto end = header.find('"', start);
  // An opening quote without a closing one makes the whole form unreadable, rather than treating
  // the parameter as missing.
  if (end == std::string::npos) unreadable();
  return header.substr(start, end - start);
}

std::string lower(std::string s) {
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

UploadForm parse_upload_form(const http::Request& req) {
  const auto type = req.header("content-type").value_or("");
  const auto b = type.find("boundary=");
  if (lower(type).rfind("multipart/form-data", 0) != 0 || b == std::string::npos) unreadable();
  // The boundary starts after the nine characters of "boundary=" and ends at any following
  // semicolon; surrounding quotes are removed next.
  std::string boundary = type.substr(b + 9);
  if (auto semi = boundary.find(';'); semi != std::string::npos) boundary.resize(semi);
  if (boundary.size() > 1 && boundary.front() == '"') boundary = boundary.substr(1, boundary.size() - 2);
  // Empty boundaries and boundaries longer than 200 characters are refused.
  if (boundary.empty() || boundary.size() > 200) unreadable();
  const std::string delimiter = "--" + boundary;
  const std::string& body = req.body;

  UploadForm form;
  auto pos = body.find(delimiter);
  if (pos == std::string::npos) unreadable();
  while (true) {
    pos += delimiter.size();
    // Two dashes right after a delimiter mark the closing delimiter, and anything after it is
    // ignored.
    if (body.compare(pos, 2, "--") == 0) break;  // closing delimiter
    if (body.compare(pos, 2, "\r\n") != 0) unreadable();
    pos += 2;
    const auto head_end = body.find("\r\n\r\n", pos);
    if (head_end == std::string::npos) unreadable();
    const std::string head = body.substr(pos, head_end - pos);
    const auto next = body.find("\r\n" + delimiter, head_end + 4);
    if (next == std::string::npos) unreadable();
    std::string disposition, content_type = "application/octet-stream";
    for (std::size_t line = 0; line < head.size();) {
      auto eol = head.find("\r\n", line);
      if (eol == std::string::npos) eol = head.size();
      const std::string h = head.substr(line, eol - line);
      const auto colon = h.find(':');
      if (colon != std::string::npos) {
        // Header names and the part's content type are compared in lower case, and leading spaces
        // are trimmed from values.
        const auto name = lower(h.substr(0, colon));
        auto value = h.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        if (name == "content-disposition") disposition = value;
        if (name == "content-type") content_type = lower(value);
      }
      line = eol + 2;
    }
    const auto name = quoted_param(disposition, "name");
    if (!name) unreadable();
    std::string value = body.substr(head_end + 4, next - head_end - 4);
    if (auto file_name = quoted_param(disposition, "filename")) {
      // A second part with a filename is refused. Text fields that share a name keep the last
      // value.
      if (form.file) http::fail(400, "Bitte genau eine Datei hochladen.");
      form.file = UploadedFile{*name, *file_name, content_type, std::move(value)};
    } else {
      form.fields[*name] = std::move(value);
    }
    // Skips the CRLF so that pos sits on the next delimiter.
    pos = next + 2;
  }
  return form;
}

}  // namespace quillet::team
