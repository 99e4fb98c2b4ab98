#pragma once
// Matches a method and a decoded path against the route table. A literal
// segment wins over a parameter ("/staff/me" before "/staff/{id}").
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "http/route_table.hpp"

namespace quillet::http {

class Router {
 public:
  explicit Router(const RouteTable& table);

  struct Match {
    const Route* route = nullptr;              // null: not offered for this method
    std::string route_template;                // full template, for logs
    std::map<std::string, std::string> params;
    std::vector<std::string> allowed_methods;  // when the path exists for other methods
  };
  Match match(std::string_view method, std::string_view path) const;

  // "/api/v1/sv/shifts/{id}" for a route.
  static std::string full_template(const Route& r);

 private:
  struct Compiled {
    const Route* route;
    std::string full;
    std::vector<std::string> segments;  // "{name}" marks a parameter
  };
  std::vector<Compiled> routes_;
};

std::vector<std::string_view> split_path(std::string_view path);

}  // namespace quillet::http
