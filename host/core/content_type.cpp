/*
 * Maps a file path to the content type the web view is given. It looks the extension up in a fixed
 * table without regard to case, and returns application/octet-stream for anything unknown.
 */
#include "content_type.hpp"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace quillet::host {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kTypes{{
    {"html", "text/html"},        {"htm", "text/html"},
    {"js", "text/javascript"},    {"mjs", "text/javascript"},
    {"css", "text/css"},          {"json", "application/json"},
    {"map", "application/json"},  {"webmanifest", "application/manifest+json"},
    {"txt", "text/plain"},        {"svg", "image/svg+xml"},
    {"png", "image/png"},         {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},       {"gif", "image/gif"},
    {"webp", "image/webp"},       {"avif", "image/avif"},
    {"ico", "image/x-icon"},      {"woff", "font/woff"},
    {"woff2", "font/woff2"},      {"ttf", "font/ttf"},
    {"wasm", "application/wasm"}, {"pdf", "application/pdf"},
}};

std::string extension_of(std::string_view path) {
  auto slash = path.rfind('/');
  // Only the last path segment is searched, so a dot in a directory name is never taken as an
  // extension.
  auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto dot = name.rfind('.');
  // No dot means an empty extension, which matches no table entry.
  if (dot == std::string_view::npos) return {};
  std::string ext(name.substr(dot + 1));
  // Lowercasing makes "/logo.PNG" find image/png.
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

std::string_view content_type_for(std::string_view path) {
  auto ext = extension_of(path);
  // A linear scan over the 22 pairs; the first match wins.
  for (auto& [e, type] : kTypes)
    if (e == ext) return type;
  return "application/octet-stream";
}

bool is_html_path(std::string_view path) {
  // True for both .html and .htm.
  return content_type_for(path) == "text/html";
}

}  // namespace quillet::host
