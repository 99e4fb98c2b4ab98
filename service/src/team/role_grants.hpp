#pragma once
// Who may give which role, and so who may manage whose record: the owner
// (and super_admin) hires, invites and promotes anyone below super_admin;
// a manager only the roles of daily work, never someone who could then act
// with more rights than the manager has (owner, manager, finance,
// accounting). The same rule decides whose record a manager may change.
#include <string_view>

namespace quillet::team {

bool may_grant(std::string_view granter_role, std::string_view target_role);

// Whether `actor_role` may change, deactivate or pay a member whose role is
// `member_role`: exactly when the actor could have given that role.
inline bool may_manage(std::string_view actor_role, std::string_view member_role) {
  return may_grant(actor_role, member_role);
}

}  // namespace quillet::team
