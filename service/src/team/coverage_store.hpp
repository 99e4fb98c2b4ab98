#pragma once
// Coverage requests: a member gives a shift away ("release", optionally to a
// colleague who offered to take it) or takes one over ("claim").
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::team {

struct CoverageRequest {
  std::string id;
  std::string shift_id;
  std::string request_type;
  std::string status;  // pending, approved, denied
  std::string requester_id;
  std::string requester_name;
  std::optional<std::string> claimant_id;
  std::optional<std::string> claimant_name;
  std::optional<std::string> reason;
  std::optional<std::string> manager_notes;
  std::string created_at;
  std::optional<std::string> decided_at;
  std::string shift_date;
  std::string shift_type;
  std::string start_time;
  std::string end_time;
};

// Pending requests, then those decided since `decided_since` (an instant).
std::vector<CoverageRequest> coverage_requests(store::VenueDb& db,
                                               const std::string& decided_since);
std::optional<CoverageRequest> find_coverage_request(store::VenueDb& db, const std::string& id);
// Management hears of every new request, whatever files it.
void insert_coverage_request(store::VenueDb& db, const CoverageRequest& r);
// Only a pending request is decided; false when it was decided meanwhile.
bool record_coverage_decision(store::VenueDb& db, const std::string& id, const std::string& status,
                              const std::optional<std::string>& manager_notes,
                              const std::string& decided_by);

}  // namespace quillet::team
