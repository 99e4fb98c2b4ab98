#pragma once
// The venue's staff as the team subsystem needs them (names, activity, area).
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::team {

struct Member {
  std::string id;
  std::string display_name;
  std::string first_name;
  std::string last_name;
  std::string role;
  std::optional<std::string> arbeitsbereich;
  bool is_active = true;
};

std::optional<Member> find_member(store::VenueDb& db, const std::string& staff_id);
std::vector<Member> active_members(store::VenueDb& db);
// "First Last", or the display name when both are empty.
std::string person_name(const std::string& first, const std::string& last,
                        const std::string& display_name);
std::string full_name(const Member& m);

}  // namespace quillet::team
