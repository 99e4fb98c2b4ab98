#pragma once
// A venue with one signed-in member of each given role: the arrangement of
// every role × route table.
#include <map>
#include <string>
#include <vector>

#include "support/test_service.hpp"

namespace quillet::test {

struct RoleVenue {
  std::string id;
  std::string code;
  std::map<std::string, Member> people;       // by role
  std::map<std::string, std::string> tokens;  // by role

  const std::string& token(const std::string& role) const { return tokens.at(role); }
  const Member& person(const std::string& role) const { return people.at(role); }
};

// PINs are pin_base + 11, + 22, … in the order of `roles`: two venues with
// bases far enough apart never share a PIN. The owner is Katrin, the manager
// Jonas, everyone else Person; the last name is the role.
RoleVenue make_role_venue(TestService& service, const std::string& code,
                          const std::vector<std::string>& roles, int pin_base);

}  // namespace quillet::test
