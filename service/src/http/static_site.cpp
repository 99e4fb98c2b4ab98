/*
 * Serves the built interface directory for GET and HEAD outside /api. The constructor loads the
 * policy template once; set_service_origin refills its placeholder under a mutex while file()
 * reads the current policy under the same mutex, so requests on worker threads always see a whole
 * policy. serve maps the path to a file, answers 404 for unsafe segments or missing assets, and
 * falls back to index.html.
 */
#include "http/static_site.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "http/router.hpp"

namespace quillet::http {

namespace {
// Reads the whole file in binary; no open or read error is checked here.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Extensions match case-sensitively, so ".PNG" falls through to application/octet-stream.
std::string content_type(const std::filesystem::path& p) {
  static const std::pair<const char*, const char*> types[] = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
      {".json", "application/json"}, {".webmanifest", "application/manifest+json"},
      {".svg", "image/svg+xml"}, {".png", "image/png"}, {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"}, {".webp", "image/webp"}, {".ico", "image/x-icon"},
      {".woff2", "font/woff2"}, {".woff", "font/woff"}, {".txt", "text/plain; charset=utf-8"},
      {".map", "application/json"}, {".wasm", "application/wasm"}};
  auto ext = p.extension().string();
  for (const auto& [e, t] : types)
    if (ext == e) return t;
  return "application/octet-stream";
}

// Searching resumes after the inserted text, so a replacement containing the placeholder is not
// replaced again.
std::string replace_all(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
    s.replace(pos, from.size(), to);
  return s;
}
}  // namespace

// Both checks throw at startup, so a service without the built interface or its policy never
// starts serving.
StaticSite::StaticSite(std::filesystem::path dir) : dir_(std::move(dir)) {
  if (!std::filesystem::is_directory(dir_))
    throw std::runtime_error("interface directory " + dir_.string() + " does not exist (run the interface build)");
  auto policy_file = dir_ / "content-security-policy.txt";
  if (!std::filesystem::is_regular_file(policy_file))
    throw std::runtime_error("policy file " + policy_file.string() +
                             " is missing: the interface build writes it; without it the service will not serve the interface");
  policy_template_ = read_file(policy_file);
  // Trailing line ends are stripped because the policy becomes a single header value.
  while (!policy_template_.empty() && (policy_template_.back() == '\n' || policy_template_.back() == '\r'))
    policy_template_.pop_back();
  // Until an origin is set, the placeholder is replaced with nothing.
  policy_ = replace_all(policy_template_, "%SERVICE_ORIGIN%", "");
}

void StaticSite::set_service_origin(const std::string& origin) {
  std::lock_guard lock(mutex_);
  policy_ = replace_all(policy_template_, "%SERVICE_ORIGIN%", origin);
}

// Paths under /assets/ may be cached for a year as immutable; everything else must be revalidated.
// The security policy goes only on HTML files.
Response StaticSite::file(const std::filesystem::path& path, const std::string& url_path) const {
  auto r = Response::bytes(read_file(path), content_type(path));
  if (url_path.rfind("/assets/", 0) == 0) {
    r.set_header("Cache-Control", "public, max-age=31536000, immutable");
  } else {
    r.set_header("Cache-Control", "no-cache");
  }
  if (path.extension() == ".html") {
    std::lock_guard lock(mutex_);
    r.set_header("Content-Security-Policy", policy_);
  }
  r.set_header("X-Content-Type-Options", "nosniff");
  return r;
}

// An empty optional tells the caller this request is not for the static site.
std::optional<Response> StaticSite::serve(const Request& req) const {
  if (req.method != "GET" && req.method != "HEAD") return std::nullopt;
  if (req.path == "/api" || req.path.rfind("/api/", 0) == 0) return std::nullopt;
  auto segments = split_path(req.path);
  std::filesystem::path rel;
  for (auto s : segments) {
    // Only plain names: nothing may climb out of the interface directory.
    if (s == "." || s == ".." || s.find('\\') != std::string_view::npos ||
        s.find('\0') != std::string_view::npos)
      return Response::json({{"detail", "Nicht gefunden."}}, 404);
    rel /= std::string(s);
  }
  // An empty rel means the root path, which goes straight to index.html.
  if (!rel.empty()) {
    auto candidate = dir_ / rel;
    std::error_code ec;
    // The error_code overload turns a failing status check into "not a file" instead of an
    // exception.
    if (std::filesystem::is_regular_file(candidate, ec)) return file(candidate, req.path);
    // A missing file with an extension (or under /assets/) is a real 404, not a page route.
    if (rel.has_extension() || req.path.rfind("/assets/", 0) == 0)
      return Response::json({{"detail", "Nicht gefunden."}}, 404);
  }
  // Any other path without an extension gets index.html, under "/index.html" so it is sent with
  // no-cache.
  return file(dir_ / "index.html", "/index.html");
}

}  // namespace quillet::http
