#pragma once
// The bell as a member reads it, and the notifications' part of the
// whole-table tenant-isolation probe (route_probes.hpp).
#include <string>
#include <vector>

#include "support/route_probes.hpp"
#include "support/test_service.hpp"

namespace quillet::test {

// GET /notifications with `token`: the entries, newest first.
nlohmann::json bell(TestService& service, const std::string& token);
// "title | message" of each entry, newest first: what the person was told.
std::vector<std::string> bell_lines(TestService& service, const std::string& token);

const std::vector<RouteProbe>& notifications_route_probes();

}  // namespace quillet::test
