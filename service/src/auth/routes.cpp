/*
 * Binds login and the staff directory as public routes on the raw request, and the own-PIN change,
 * open to every role, through a request context.
 */
#include "auth/routes.hpp"

namespace quillet::auth {

// The lambdas capture auth by reference, so it must outlive the table.
void register_auth_routes(http::RouteTable& t, AuthService& auth) {
  using http::Family;
  t.add_public("POST", Family::sv, "/auth/login",
               [&auth](const http::Request& req, store::Database& db) { return auth.login(req, db); });
  t.add_public("GET", Family::sv, "/auth/venues/{code}/staff-directory",
               [&auth](const http::Request& req, store::Database& db) {
                 return auth.staff_directory(req, db);
               });
  t.add("POST", Family::sv, "/venue/pin", http::roles::all,
        [&auth](http::Context& ctx) { return auth.change_own_pin(ctx); });
}

}  // namespace quillet::auth
