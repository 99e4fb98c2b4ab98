/*
 * Creates a venue and one member for each role, signs each member in, and stores both the member
 * and the token under the role name.
 */
#include "support/role_venue.hpp"

namespace quillet::test {

RoleVenue make_role_venue(TestService& service, const std::string& code,
                          const std::vector<std::string>& roles, int pin_base) {
  RoleVenue v;
  v.code = code;
  v.id = service.create_venue(code, "Lokal " + code);
  int n = 0;
  for (const auto& role : roles) {
    // The pre-increment makes the first PIN pin_base + 11. With a base of 1000, the roles get
    // 1011, 1022, 1033 and so on.
    const std::string pin = std::to_string(pin_base + 11 * ++n);
    const std::string first = role == "manager" ? "Jonas" : role == "owner" ? "Katrin" : "Person";
    Member m = service.add_member(v.id, role, pin, first, role);
    // emplace keeps the first entry for a repeated role. A later duplicate member is still created
    // in the service but cannot be reached through these maps.
    v.people.emplace(role, m);
    v.tokens.emplace(role, service.sign_in(code, pin, m.id));
  }
  return v;
}

}  // namespace quillet::test
