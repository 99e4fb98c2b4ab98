#pragma once
// The router table: every route with its family, path template ("{name}" for
// parameters), the roles that may call it and its handler. Subsystems add
// their routes through register_*_routes(RouteTable&); `quillet-service
// routes` prints this table.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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
// Who sends a request to a signed-in route; throws HttpError 401 when nobody
// is signed in or the credentials no longer hold. The sign-in subsystem
// provides it, so this layer knows no credential format.
using Authenticator = std::function<Caller(const Request&, store::Database&)>;

// Role sets used across subsystems.
namespace roles {
using List = std::vector<std::string>;
extern const List all;          // every signed-in role
extern const List management;   // owner, super_admin, manager
List management_and(std::initializer_list<const char*> extra);
bool is_management(std::string_view role);
}  // namespace roles

// The largest body a route accepts; a larger one is refused with 413 before
// it is parsed. Anyone may send to a public route, so it reads little.
inline constexpr std::size_t kPublicBodyLimit = 4 * 1024;
inline constexpr std::size_t kJsonBodyLimit = 1024 * 1024;

struct Route {
  std::string method;
  Family family;
  std::string path;          // e.g. "/shifts/{id}/assign"
  roles::List roles;         // empty only for public routes
  Handler handler;           // signed-in routes
  PublicHandler public_handler;  // routes without a token (sign-in, directory)
  // kJsonBodyLimit for signed-in routes, kPublicBodyLimit for public ones. A
  // route that takes uploads sets its own on the route it adds:
  //   t.add("POST", Family::sv, "/documents", roles, upload).max_body_bytes = 20 << 20;
  std::size_t max_body_bytes = kJsonBodyLimit;
  std::string subsystem;  // the folder that registered it ("team"); see RouteTable::set_subsystem
};

class RouteTable {
 public:
  // Both return the added route, for settings beyond the defaults.
  Route& add(std::string method, Family family, std::string path, roles::List roles,
             Handler handler);
  Route& add_public(std::string method, Family family, std::string path, PublicHandler handler);
  const std::vector<Route>& routes() const { return routes_; }
  // Routes added from now on belong to subsystem `name` (app/all_routes.cpp
  // names each before registering its routes); tests find a subsystem's
  // routes by it, so that its rights table must list every one.
  void set_subsystem(std::string name) { subsystem_ = std::move(name); }

 private:
  std::vector<Route> routes_;
  std::string subsystem_;
};

}  // namespace quillet::http
