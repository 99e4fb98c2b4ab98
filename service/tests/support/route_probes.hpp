#pragma once
// How the whole-table tenant-isolation probe (core_api_test) calls each
// signed-in route with a token of another venue. Every subsystem keeps a
// table of its routes in its support file; a route without a row fails the
// probe, so a new route cannot be skipped silently.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quillet::test {

// The demo venue's "today" while probed; queries are written around it.
inline constexpr const char* kDemoToday = "2026-03-11";

struct RouteProbe {
  std::string route;  // "PATCH /api/v1/sv/shifts/{id}", as `quillet-service routes` prints it
  // Path parameter → the record kind (RecordKind::name) whose id it takes.
  std::map<std::string, std::string> records = {};
  // What a GET needs to answer 2xx with the demo's data around kDemoToday.
  std::string query = {};
  // For writes: a valid body, so that the write would happen if the venue
  // scope failed. A string "{kind}" stands for the picked id of that kind.
  nlohmann::json body = nlohmann::json::object();
};

// One record of a kind, picked from a venue by `pick`: SQL with :venue_id
// answering `id`, ordered by a natural key so that the same record is picked
// on every run and database.
struct RecordKind {
  std::string name;
  std::string pick;
};

// The probe's target: the route's full template with each path parameter
// replaced by the id of its record kind, then the query. Throws
// std::invalid_argument naming a parameter the probe does not describe.
std::string probe_target(const std::string& full_template, const RouteProbe& probe,
                         const std::map<std::string, std::string>& ids);
// The probe's body with every "{kind}" string replaced by that kind's id.
nlohmann::json probe_body(const RouteProbe& probe, const std::map<std::string, std::string>& ids);

}  // namespace quillet::test
