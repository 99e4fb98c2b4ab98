#pragma once
// What every subsystem's demo seeder gets: the demo venue, its people and the
// day the demo counts as "today".
#include <string>
#include <string_view>
#include <vector>

namespace quillet::demo {

struct DemoMember {
  std::string id;
  std::string key;  // stable handle for seeders: "owner", "manager", "bartender-1" …
  std::string first_name;
  std::string last_name;
  std::string role;
  std::string pin;
  std::string arbeitsbereich;  // Theke, Service, Kasse, Garderobe, Backoffice, Küche, Einlass
  bool is_active = true;
};

struct DemoVenue {
  std::string venue_id;
  std::string code;
  std::string name;
  std::string today;  // yyyy-MM-dd
  std::vector<DemoMember> members;

  // Throws std::out_of_range for an unknown key.
  const DemoMember& member(std::string_view key) const;
  std::vector<const DemoMember*> with_role(std::string_view role) const;
  std::vector<const DemoMember*> active() const;
};

}  // namespace quillet::demo
