#pragma once
// A venue's work areas: where its people work (Theke, Service, Küche …), in
// the order the shift plan lists and colours them. Shifts and members name
// their area by label.
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::identity {

struct WorkArea {
  std::string id;
  std::string label;
  std::string icon;
};

// The list a new venue starts with.
const std::vector<WorkArea>& default_work_areas();

void add_default_work_areas(store::GlobalDb& db, const std::string& venue_id);
// Replaces the venue's whole list, keeping the given order.
void replace_work_areas(store::VenueDb& db, const std::vector<WorkArea>& areas);
std::vector<WorkArea> work_areas(store::VenueDb& db);

}  // namespace quillet::identity
