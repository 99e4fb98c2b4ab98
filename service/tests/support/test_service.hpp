#pragma once
// API test support: the real service (the same Application that `serve`
// builds) on a fresh database, answering real HTTP on a free loopback port.
//
//   Database: a ScratchDatabase (support/scratch_database.hpp) — a new SQLite
//   file, or a new database on the PostgreSQL server named by QUILLET_TEST_PG.
//   PIN hashing runs at the lowest Argon2id cost to keep tests fast.
//
// Typical use (a test file named *_api_test.cpp gets the CTest label "api"):
//
//   #include "support/test_service.hpp"
//   using quillet::test::ApiTest;
//   TEST_F(ApiTest, ManagerSeesShifts) {
//     auto venue = service.create_venue("BAR1");
//     auto manager = service.add_member(venue, "manager", "222222");
//     auto token = service.sign_in("BAR1", "222222");
//     auto r = service.get("/api/v1/sv/shifts?from=2026-01-05&to=2026-01-11", token);
//     EXPECT_EQ(r.status, 200) << r.body;
//     EXPECT_TRUE(r.json().is_array());
//   }
//
// service.db() / service.with_venue(venue_id, fn) reach the same database
// directly, for arranging rows a test needs and for checking what was stored.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/application.hpp"
#include "support/http_client.hpp"
#include "support/scratch_database.hpp"

namespace quillet::test {

struct Member {
  std::string id;
  std::string venue_id;
  std::string role;
  std::string pin;
  std::string display_name;
};

struct ServiceOptions {
  std::int64_t token_ttl = 43200;
  std::vector<std::string> cors_origins{};
  std::string ui_dir{};
  std::size_t max_body_mb = 16;
};

class TestService {
 public:
  explicit TestService(ServiceOptions options = {});
  ~TestService();
  TestService(const TestService&) = delete;
  TestService& operator=(const TestService&) = delete;

  std::uint16_t port() const { return port_; }
  std::string origin() const;
  app::Application& app() { return *app_; }
  store::Database& db() { return app_->db(); }
  void with_venue(const std::string& venue_id, const std::function<void(store::VenueDb&)>& fn);
  bool on_postgresql() const { return database_.on_postgresql(); }

  // HTTP against the running service; token "" sends no Authorization header.
  HttpResult request(const std::string& method, const std::string& target, const std::string& body = "",
                     const Headers& headers = {});
  HttpResult get(const std::string& target, const std::string& token = "");
  HttpResult post(const std::string& target, const nlohmann::json& body, const std::string& token = "");
  HttpResult patch(const std::string& target, const nlohmann::json& body, const std::string& token = "");
  HttpResult put(const std::string& target, const nlohmann::json& body, const std::string& token = "");
  HttpResult del(const std::string& target, const std::string& token = "");
  HttpResult send_json(const std::string& method, const std::string& target, const nlohmann::json& body,
                       const std::string& token);

  // Arranging venues and people (directly in the store, as the CLI does).
  std::string create_venue(const std::string& code, const std::string& name = "Testlokal");
  Member add_member(const std::string& venue_id, const std::string& role, const std::string& pin,
                    const std::string& first_name = "Test", const std::string& last_name = "",
                    bool active = true);
  void set_role(const Member& m, const std::string& role);
  void set_active(const Member& m, bool active);
  // POST /auth/login; fails the current test (and returns "") unless it answers 200.
  std::string sign_in(const std::string& venue_code, const std::string& pin, const std::string& staff_id = "");

 private:
  void start(const ServiceOptions& options);
  ScratchDatabase database_;
  std::unique_ptr<app::Application> app_;
  struct Running;
  std::unique_ptr<Running> running_;
  std::uint16_t port_ = 0;
};

// A GoogleTest fixture with a fresh service per test.
class ApiTest : public ::testing::Test {
 protected:
  TestService service;
};

std::string bearer(const std::string& token);

}  // namespace quillet::test
