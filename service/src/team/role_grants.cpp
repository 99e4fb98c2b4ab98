#include "team/role_grants.hpp"

#include <array>

namespace quillet::team {

namespace {
constexpr std::array<std::string_view, 6> kWorkRoles{"staff", "server",   "bartender",
                                                     "cook",  "security", "barback"};
}  // namespace

bool may_grant(std::string_view granter_role, std::string_view target_role) {
  // "system" is the service's own; nobody hands it to a person.
  if (target_role == "system") return false;
  if (granter_role == "super_admin") return true;
  if (granter_role == "owner") return target_role != "super_admin";
  if (granter_role == "manager") {
    for (auto role : kWorkRoles)
      if (role == target_role) return true;
  }
  return false;
}

}  // namespace quillet::team
