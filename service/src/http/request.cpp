/*
 * Looks up request headers, path parameters and query values, and builds responses whose header
 * lists carry Content-Type. Header names are compared case-insensitively in both Request::header
 * and Response::set_header through one shared helper.
 */
#include "http/request.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace quillet::http {

namespace {
// ASCII-only case folding: bytes outside A to Z, including UTF-8 bytes, must match exactly.
bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}
}  // namespace

// Linear scan returning the first matching header; later duplicates are never seen.
std::optional<std::string> Request::header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (iequals(k, name)) return v;
  }
  return std::nullopt;
}

// Throws logic_error rather than an HTTP error, because a missing name means the handler and its
// route template disagree.
const std::string& Request::param(std::string_view name) const {
  auto it = params.find(std::string(name));
  if (it == params.end()) throw std::logic_error("route declares no parameter " + std::string(name));
  return it->second;
}

// The query is a multimap, so for a repeated name this returns one of its values and the rest are
// ignored.
std::optional<std::string> Request::query_value(std::string_view name) const {
  auto it = query.find(std::string(name));
  if (it == query.end()) return std::nullopt;
  return it->second;
}

Response Response::json(const nlohmann::json& value, int status) {
  Response r;
  r.status = status;
  // Invalid UTF-8 in stored text must not turn a good answer into a crash.
  r.body = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  return r;
}

// The text goes out as given and is not parsed or validated here.
Response Response::json_text(std::string text, int status) {
  return bytes(std::move(text), "application/json; charset=utf-8", status);
}

Response Response::bytes(std::string body, std::string content_type, int status) {
  Response r;
  r.status = status;
  r.body = std::move(body);
  r.headers.emplace_back("Content-Type", std::move(content_type));
  return r;
}

// Carries no Content-Type header and an empty body.
Response Response::no_content() {
  Response r;
  r.status = 204;
  return r;
}

// Replaces the value of the first case-insensitive match only; with no match the header is
// appended.
void Response::set_header(std::string name, std::string value) {
  for (auto& [k, v] : headers) {
    if (iequals(k, name)) {
      v = std::move(value);
      return;
    }
  }
  headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace quillet::http
