/*
 * Compiles each table route into its full template split into segments, then matches a request
 * path segment by segment. Routes whose segments fit but whose method differs feed the
 * allowed-methods list; among routes that fit both, the one with literals earliest wins, and a
 * match clears that list.
 */
#include "http/router.hpp"

#include <algorithm>

namespace quillet::http {

// Slashes at the start, in runs or at the end produce no empty segments: "/api//v1/x/" gives api,
// v1, x, and "/" gives none.
std::vector<std::string_view> split_path(std::string_view path) {
  std::vector<std::string_view> out;
  if (path.size() > 1 && path.back() == '/') path.remove_suffix(1);  // "/x/" is "/x"
  std::size_t pos = 0;
  while (pos < path.size()) {
    if (path[pos] == '/') {
      ++pos;
      continue;
    }
    auto end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    out.push_back(path.substr(pos, end - pos));
    pos = end;
  }
  return out;
}

namespace {
// "{}" has no name, so it counts as a literal segment.
bool is_param(const std::string& segment) {
  return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}
}  // namespace

std::string Router::full_template(const Route& r) { return family_prefix(r.family) + r.path; }

// Compiled keeps raw pointers into table.routes(), so the table must outlive the router and gain
// no routes afterwards.
Router::Router(const RouteTable& table) {
  for (const auto& r : table.routes()) {
    Compiled c{&r, full_template(r), {}};
    for (auto s : split_path(c.full)) c.segments.emplace_back(s);
    routes_.push_back(std::move(c));
  }
}

Router::Match Router::match(std::string_view method, std::string_view path) const {
  auto segments = split_path(path);
  Match best;
  std::vector<bool> best_shape;  // true where a literal matched; more literals earlier wins
  for (const auto& c : routes_) {
    if (c.segments.size() != segments.size()) continue;
    std::vector<bool> shape;
    bool ok = true;
    for (std::size_t i = 0; i < segments.size() && ok; ++i) {
      if (is_param(c.segments[i])) {
        ok = !segments[i].empty();
        shape.push_back(false);
      } else {
        ok = c.segments[i] == segments[i];
        shape.push_back(true);
      }
    }
    if (!ok) continue;
    // The path fits, so its method is recorded once for a possible Method Not Allowed answer.
    if (c.route->method != method) {
      if (std::find(best.allowed_methods.begin(), best.allowed_methods.end(), c.route->method) ==
          best.allowed_methods.end())
        best.allowed_methods.push_back(c.route->method);
      continue;
    }
    // vector<bool> compares lexicographically with false below true: "/staff/me" gives shape
    // ending in true and beats "/staff/{id}" ending in false. An equal shape keeps the route added
    // first.
    if (best.route && !(shape > best_shape)) continue;
    best.route = c.route;
    best.route_template = c.full;
    best_shape = shape;
    best.params.clear();
    for (std::size_t i = 0; i < segments.size(); ++i)
      if (is_param(c.segments[i]))
        best.params[c.segments[i].substr(1, c.segments[i].size() - 2)] = std::string(segments[i]);
  }
  // A path that matched for this method reports no other methods.
  if (best.route) best.allowed_methods.clear();
  return best;
}

}  // namespace quillet::http
