/*
 * Holds the route list and the role sets shared by the subsystems. Each add stamps the route with
 * the subsystem most recently named by set_subsystem and with the default body limit for its kind,
 * so set_subsystem must be called before a subsystem's routes are added.
 */
#include "http/route_table.hpp"

#include <algorithm>

namespace quillet::http {

// Every enumerator is handled; the empty string is only reachable for a value outside the enum.
const char* family_prefix(Family f) {
  switch (f) {
    case Family::sv: return "/api/v1/sv";
    case Family::res: return "/api/v1/res";
    case Family::tk: return "/api/v1/tk";
    case Family::fb: return "/api/v1/fb";
    case Family::onboarding: return "/api/v1/onboarding";
  }
  return "";
}

namespace roles {
// Twelve roles in all; comparisons against these names are case-sensitive.
const List all = {"owner",   "super_admin", "manager", "staff",    "buchhaltung", "finance",
                  "server",  "bartender",   "cook",    "security", "barback",     "system"};
const List management = {"owner", "super_admin", "manager"};

bool is_management(std::string_view role) {
  return std::find(management.begin(), management.end(), role) != management.end();
}

// Starts from a copy of management and appends each extra role; a duplicate is appended again, not
// merged.
List management_and(std::initializer_list<const char*> extra) {
  List l = management;
  for (const char* r : extra) l.emplace_back(r);
  return l;
}
}  // namespace roles

// The returned reference points into routes_ and stays valid only until the next add, since
// emplace_back may reallocate.
Route& RouteTable::add(std::string method, Family family, std::string path, roles::List roles,
                       Handler handler) {
  auto& route = routes_.emplace_back();
  route.method = std::move(method);
  route.family = family;
  route.path = std::move(path);
  route.roles = std::move(roles);
  route.handler = std::move(handler);
  route.max_body_bytes = kJsonBodyLimit;
  route.subsystem = subsystem_;
  return route;
}

// Leaves roles and handler empty, so a public route is told apart by public_handler; it gets the
// smaller public body limit.
Route& RouteTable::add_public(std::string method, Family family, std::string path,
                              PublicHandler handler) {
  auto& route = routes_.emplace_back();
  route.method = std::move(method);
  route.family = family;
  route.path = std::move(path);
  route.public_handler = std::move(handler);
  route.max_body_bytes = kPublicBodyLimit;
  route.subsystem = subsystem_;
  return route;
}

}  // namespace quillet::http
