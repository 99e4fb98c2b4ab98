#pragma once
// A tiny blocking HTTP/1.1 client for the API tests: one connection per
// request (Connection: close), over real loopback TCP.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace quillet::test {

struct HttpResult {
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased
  std::string body;

  std::optional<std::string> header(const std::string& lower_name) const;
  nlohmann::json json() const;  // throws when the body is not JSON
  // The "detail" of an error answer as text (a string, or detail.message).
  std::string detail() const;
};

using Headers = std::vector<std::pair<std::string, std::string>>;

HttpResult http_request(std::uint16_t port, const std::string& method, const std::string& target,
                        const std::string& body = "", const Headers& headers = {});

}  // namespace quillet::test
