/*
 * Runs the real Application on a scratch database behind an http::Server bound to a free loopback
 * port. It gives tests a thin HTTP client plus direct store writers for venues and members.
 * Construction builds the settings from the scratch database and the options, creates the
 * Application, starts the server on its dispatcher, and only then tells the Application its
 * origin. Every request helper goes through http_request on the bound port.
 */
#include "support/test_service.hpp"

#include "http/server.hpp"
#include "identity/members.hpp"

namespace quillet::test {

// Holds the server here, so the header only forward-declares Running and need not include
// http/server.hpp.
struct TestService::Running {
  http::Server server;
  Running(http::ServerOptions o, const http::Dispatcher& d) : server(std::move(o), d) {}
};

TestService::TestService(ServiceOptions options) { start(options); }

void TestService::start(const ServiceOptions& options) {
  app::Settings s;
  s.db = database_.url();
  s.key_dir = database_.dir();
  // Port 0 lets the system pick a free port; the real port is read back from server.start().
  s.listen = "127.0.0.1:0";
  s.pin_hash_cost = "min";
  s.workers = 4;
  s.token_ttl = options.token_ttl;
  s.cors_origins = options.cors_origins;
  s.ui_dir = options.ui_dir;
  s.max_body_mb = options.max_body_mb;
  app_ = std::make_unique<app::Application>(s);

  http::ServerOptions so;
  so.host = "127.0.0.1";
  so.port = 0;
  so.workers = s.workers;
  // The Application must exist before the server, which takes its dispatcher. The origin can be
  // set only after start() returns the bound port.
  running_ = std::make_unique<Running>(so, app_->dispatcher());
  port_ = running_->server.start();
  app_->set_service_origin(origin());
}

// Members go in reverse order: the server, then the service, then its database.
TestService::~TestService() = default;

std::string TestService::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestService::with_venue(const std::string& venue_id, const std::function<void(store::VenueDb&)>& fn) {
  db().with_venue(venue_id, fn);
}

HttpResult TestService::request(const std::string& method, const std::string& target, const std::string& body,
                                const Headers& headers) {
  return http_request(port_, method, target, body, headers);
}

std::string bearer(const std::string& token) { return "Bearer " + token; }

HttpResult TestService::get(const std::string& target, const std::string& token) {
  Headers h;
  // No body and no Content-Type; an Authorization header is added only for a non-empty token.
  if (!token.empty()) h.emplace_back("Authorization", bearer(token));
  return request("GET", target, "", h);
}

HttpResult TestService::send_json(const std::string& method, const std::string& target, const nlohmann::json& body,
                                  const std::string& token) {
  Headers h{{"Content-Type", "application/json"}};
  if (!token.empty()) h.emplace_back("Authorization", bearer(token));
  // A null body, as publish sends, becomes an empty body, while the JSON Content-Type header is
  // still sent.
  return request(method, target, body.is_null() ? "" : body.dump(), h);
}

HttpResult TestService::post(const std::string& target, const nlohmann::json& body, const std::string& token) {
  return send_json("POST", target, body, token);
}
HttpResult TestService::patch(const std::string& target, const nlohmann::json& body, const std::string& token) {
  return send_json("PATCH", target, body, token);
}
HttpResult TestService::put(const std::string& target, const nlohmann::json& body, const std::string& token) {
  return send_json("PUT", target, body, token);
}
HttpResult TestService::del(const std::string& target, const std::string& token) {
  Headers h;
  if (!token.empty()) h.emplace_back("Authorization", bearer(token));
  return request("DELETE", target, "", h);
}

std::string TestService::create_venue(const std::string& code, const std::string& name) {
  std::string id;
  db().with_global([&](store::GlobalDb& g) { id = identity::create_venue(g, code, name); });
  return id;
}

Member TestService::add_member(const std::string& venue_id, const std::string& role, const std::string& pin,
                               const std::string& first_name, const std::string& last_name, bool active) {
  identity::NewMember m;
  m.first_name = first_name;
  // An empty last name falls back to the role, so with the defaults the display name is, for
  // example, "Test manager".
  m.last_name = last_name.empty() ? role : last_name;
  m.role = role;
  m.pin = pin;
  m.is_active = active;
  Member out{"", venue_id, role, pin, m.first_name + " " + m.last_name};
  // The PIN is hashed through app_->auth().pins(), the Application's own PIN component, configured
  // at the minimum cost set in start.
  db().with_venue(venue_id, [&](store::VenueDb& v) { out.id = identity::add_member(v, app_->auth().pins(), m); });
  return out;
}

void TestService::set_role(const Member& m, const std::string& role) {
  db().with_venue(m.venue_id, [&](store::VenueDb& v) { identity::set_role(v, m.id, role); });
}

void TestService::set_active(const Member& m, bool active) {
  db().with_venue(m.venue_id, [&](store::VenueDb& v) { identity::set_active(v, m.id, active); });
}

std::string TestService::sign_in(const std::string& venue_code, const std::string& pin, const std::string& staff_id) {
  nlohmann::json body{{"venue_code", venue_code}, {"pin", pin}};
  // staff_id is added to the login body only when it is given; otherwise only the venue code and
  // PIN are sent.
  if (!staff_id.empty()) body["staff_id"] = staff_id;
  auto r = post("/api/v1/sv/auth/login", body);
  // EXPECT_EQ keeps the test running; the empty token returned on failure then sends no
  // Authorization header on later calls.
  EXPECT_EQ(r.status, 200) << "sign-in failed: " << r.body;
  if (r.status != 200) return "";
  return r.json()["access_token"].get<std::string>();
}

}  // namespace quillet::test
