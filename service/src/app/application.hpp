#pragma once
// The service assembled from its settings: database (migrated), secrets,
// sign-in, route table and dispatcher. `serve` and the API tests build the
// same object, so tests exercise exactly what runs in production.
#include <memory>
#include <string>

#include "app/settings.hpp"
#include "auth/auth_service.hpp"
#include "http/dispatcher.hpp"
#include "http/route_table.hpp"
#include "store/database.hpp"

namespace quillet::app {

auth::AuthConfig auth_config(const Settings& s);

class Application {
 public:
  explicit Application(const Settings& settings);
  store::Database& db() { return *db_; }
  auth::AuthService& auth() { return *auth_; }
  const http::RouteTable& routes() const { return routes_; }
  const http::Dispatcher& dispatcher() const { return *dispatcher_; }
  // Called once the listening port is known: the policy names this origin.
  void set_service_origin(const std::string& origin);

 private:
  std::unique_ptr<store::Database> db_;
  std::unique_ptr<auth::AuthService> auth_;
  http::RouteTable routes_;
  std::shared_ptr<http::StaticSite> site_;
  std::unique_ptr<http::Dispatcher> dispatcher_;
};

}  // namespace quillet::app
