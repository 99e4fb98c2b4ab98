#pragma once
// Who a token's subject is right now (role, activity), cached for at most a
// few seconds per process. Whatever changes a member's role or activity calls
// forget_caller so that the change takes effect at the next request; other
// processes sharing a PostgreSQL database see it within the cache lifetime.
#include <chrono>
#include <optional>
#include <string>

namespace quillet::auth {

struct CallerRecord {
  std::string staff_id;
  std::string venue_id;
  std::string role;
  std::string display_name;
  bool is_active = false;
};

inline constexpr std::chrono::seconds kCallerCacheLifetime{5};

std::optional<CallerRecord> cached_caller(const std::string& staff_id);
void remember_caller(const CallerRecord& record);
void forget_caller(const std::string& staff_id);

}  // namespace quillet::auth
