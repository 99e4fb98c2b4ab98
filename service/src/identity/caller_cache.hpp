#pragma once
// Who a signed-in member is right now (role, activity, credential version),
// read from the store and cached for at most a few seconds per process.
// Whatever changes a member's role, activity or PIN calls forget_caller so
// that the change takes effect at the next request; other processes sharing
// a PostgreSQL database see it within the cache lifetime.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "store/database.hpp"

namespace quillet::identity {

struct CallerRecord {
  std::string staff_id;
  std::string venue_id;
  std::string role;
  std::string display_name;
  bool is_active = false;
  std::int64_t credential_version = 0;
};

inline constexpr std::chrono::seconds kCallerCacheLifetime{5};

// Nothing when no member has this id.
std::optional<CallerRecord> current_caller(store::Database& db, const std::string& staff_id);
void forget_caller(const std::string& staff_id);

}  // namespace quillet::identity
