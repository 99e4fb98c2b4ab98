#pragma once
// Staffing plans: the latest one read by the start page and "Diese Woche";
// a new plan archives the drafts before it; approval happens once.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "store/database.hpp"

namespace quillet::insight {

struct StaffingPlan {
  std::string id;
  std::string week_start;
  std::string status;  // draft, approved, archived
  std::optional<double> model_accuracy;
  std::optional<std::int64_t> generation_time_ms;
  std::int64_t weekly_cost_cents = 0;
  nlohmann::json days;  // day recommendations, amounts in cents
  std::string created_at;
};

std::optional<StaffingPlan> latest_plan(store::VenueDb& db);
std::optional<StaffingPlan> find_plan(store::VenueDb& db, const std::string& id);
// Archives every draft, then stores the plan as the new draft.
void store_new_draft(store::VenueDb& db, StaffingPlan& plan,
                     const std::optional<std::string>& created_by);
// Draft → approved; false when the plan was no draft (any more).
bool approve_draft(store::VenueDb& db, const std::string& id, const std::string& approved_by);

}  // namespace quillet::insight
