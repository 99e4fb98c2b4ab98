/*
 * Builds the running service from Settings: auth_config resolves the keys and sign-in costs, and
 * the constructor wires static site, sign-in, database and dispatcher in a fixed order.
 */
#include "app/application.hpp"

#include "app/all_routes.hpp"
#include "app/secrets.hpp"

namespace quillet::app {

auth::AuthConfig auth_config(const Settings& s) {
  auto dir = effective_key_dir(s);
  auth::AuthConfig c;
  // An empty key in the settings means none was given, so the key comes from its file in the key
  // directory and is created there on first use.
  c.token_key = s.token_key.empty() ? load_or_create_key(dir, "token.key") : s.token_key;
  c.pin_key = s.pin_key.empty() ? load_or_create_key(dir, "pin.key") : s.pin_key;
  c.pin_cost = identity::pin_hash_cost(s.pin_hash_cost);
  c.token_ttl_seconds = s.token_ttl;
  return c;
}

Application::Application(const Settings& settings) {
  // Validate everything cheap before touching the database.
  if (!settings.ui_dir.empty()) site_ = std::make_shared<http::StaticSite>(settings.ui_dir);
  auth_ = std::make_unique<auth::AuthService>(auth_config(settings));
  db_ = std::make_unique<store::Database>(settings.db, settings.workers);
  db_->migrate();
  register_all_routes(routes_, *auth_);
  http::DispatcherOptions options;
  // Megabytes to bytes: the default 16 becomes 16777216.
  options.max_body_bytes = settings.max_body_mb * 1024 * 1024;
  options.cors_origins = settings.cors_origins;
  dispatcher_ = std::make_unique<http::Dispatcher>(routes_, *db_, auth_->authenticator(), options, site_);
}

void Application::set_service_origin(const std::string& origin) {
  if (site_) site_->set_service_origin(origin);
}

}  // namespace quillet::app
