#pragma once
// The router table: every route with its family, path template ("{name}" for
// parameters), the roles that may call it and its handler. Subsystems add
// their routes through register_*_routes(RouteTable&); `quillet-service
// routes` prints this table.
#include <functional>
#include <string>
#include <vector>

#include "http/request.hpp"
#include "store/database.hpp"

namespace quillet::http {

enum class Family { sv, res, tk, fb, onboarding };
const char* family_prefix(Family f);  // "/api/v1/sv", …

// The signed-in caller, loaded fresh from the store on every request (role and
// activity changes take effect at once; the token only says who asks).
struct Caller {
  std::string staff_id;
  std::string venue_id;
  std::string role;
  std::string display_name;
};

struct Context {
  const Request& req;
  const Caller& caller;
  store::VenueDb& db;
};

using Handler = std::function<Response(Context&)>;
using PublicHandler = std::function<Response(const Request&, store::Database&)>;

// Role sets used across subsystems.
namespace roles {
using List = std::vector<std::string>;
extern const List all;          // every signed-in role
extern const List management;   // owner, super_admin, manager
List management_and(std::initializer_list<const char*> extra);
}  // namespace roles

struct Route {
  std::string method;
  Family family;
  std::string path;          // e.g. "/shifts/{id}/assign"
  roles::List roles;         // empty only for public routes
  Handler handler;           // signed-in routes
  PublicHandler public_handler;  // routes without a token (sign-in, directory)
};

class RouteTable {
 public:
  void add(std::string method, Family family, std::string path, roles::List roles,
           Handler handler);
  void add_public(std::string method, Family family, std::string path, PublicHandler handler);
  const std::vector<Route>& routes() const { return routes_; }

 private:
  std::vector<Route> routes_;
};

}  // namespace quillet::http
