#pragma once
#include <vector>

#include "identity/members.hpp"

namespace quillet::demo {

struct DemoPerson {
  const char* key;
  identity::NewMember member;
};

// The people of the demo venue, always the same (names, roles, PINs, terms).
std::vector<DemoPerson> demo_people();

}  // namespace quillet::demo
