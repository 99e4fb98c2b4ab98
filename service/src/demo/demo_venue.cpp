/*
 * Looks up the demo venue's members by key, by role or by active flag, each by a linear scan over
 * members in stored order.
 */
#include "demo/demo_venue.hpp"

#include <stdexcept>

namespace quillet::demo {

const DemoMember& DemoVenue::member(std::string_view key) const {
  for (const auto& m : members)
    if (m.key == key) return m;
  throw std::out_of_range("no demo member " + std::string(key));
}

// The pointers point into members, so they stay valid only while that vector is not changed.
std::vector<const DemoMember*> DemoVenue::with_role(std::string_view role) const {
  std::vector<const DemoMember*> out;
  for (const auto& m : members)
    if (m.role == role) out.push_back(&m);
  return out;
}

std::vector<const DemoMember*> DemoVenue::active() const {
  std::vector<const DemoMember*> out;
  for (const auto& m : members)
    if (m.is_active) out.push_back(&m);
  return out;
}

}  // namespace quillet::demo
