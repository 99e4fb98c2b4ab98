#pragma once
// The service's own request and response types. Only server_adapter.cpp sees
// the HTTP library; every handler works on these.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quillet::http {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string method;                         // "GET", "POST", …
  std::string path;                           // decoded path without the query
  std::string route;                          // the matched route template, for logs
  std::map<std::string, std::string> params;  // path parameters by name
  std::multimap<std::string, std::string> query;
  HeaderList headers;                         // names lower-cased
  std::string body;                           // raw bytes; empty means "no body"
  std::string client_address;
  // Why the path or the query could not be read (a malformed escape, text
  // that is not UTF-8, a NUL): answered 400 before routing.
  std::optional<std::string> unreadable_target;

  std::optional<std::string> header(std::string_view name) const;
  // A path parameter the route declares; asking for an undeclared one is a bug.
  const std::string& param(std::string_view name) const;
  std::optional<std::string> query_value(std::string_view name) const;
};

struct Response {
  int status = 200;
  HeaderList headers;
  std::string body;

  static Response json(const nlohmann::json& value, int status = 200);
  // JSON text already written (see JsonWriter).
  static Response json_text(std::string text, int status = 200);
  static Response bytes(std::string body, std::string content_type, int status = 200);
  static Response no_content();
  void set_header(std::string name, std::string value);
};

}  // namespace quillet::http
