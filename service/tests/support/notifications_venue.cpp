/*
 * Reads a member's notification bell through the API and flattens it into one text line per entry.
 * It also lists the notification routes for the tenant-isolation probe.
 */
#include "support/notifications_venue.hpp"

#include <gtest/gtest.h>

namespace quillet::test {

nlohmann::json bell(TestService& service, const std::string& token) {
  const auto r = service.get("/api/v1/sv/notifications", token);
  EXPECT_EQ(r.status, 200) << r.body;
  // A refused read yields an empty array after a non-fatal failure, so bell_lines then returns no
  // lines.
  return r.status == 200 ? r.json().at("notifications") : nlohmann::json::array();
}

std::vector<std::string> bell_lines(TestService& service, const std::string& token) {
  std::vector<std::string> lines;
  for (const auto& n : bell(service, token)) {
    // A null message becomes empty, which gives "title | ". A missing or non-string title throws.
    lines.push_back(n["title"].get<std::string>() + " | " +
                    (n["message"].is_null() ? "" : n["message"].get<std::string>()));
  }
  return lines;
}

const std::vector<RouteProbe>& notifications_route_probes() {
  static const std::vector<RouteProbe> probes{
      {"GET /api/v1/sv/notifications"},
      {"POST /api/v1/sv/notifications/mark-read"},  // acts on the caller's own entries alone
  };
  return probes;
}

}  // namespace quillet::test
