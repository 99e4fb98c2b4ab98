/*
 * Answers both compliance routes with a staff id and an empty assignments array. The list covers
 * every staff row of the venue, ordered by display name with id as tiebreak, and the single route
 * first resolves the member from the route id.
 */
#include "team/compliance.hpp"

#include "team/staff_json.hpp"

namespace quillet::team {

http::Response compliance_by_employee(http::Context& ctx) {
  auto out = nlohmann::json::array();
  for (const auto& r : ctx.db.query("SELECT id FROM staff WHERE venue_id = :venue_id ORDER BY display_name, id"))
    out.push_back({{"staff_id", r.str("id")}, {"assignments", nlohmann::json::array()}});
  return http::Response::json(out);
}

http::Response compliance_of_employee(http::Context& ctx) {
  const auto row = require_staff_row(ctx.db, ctx.req.param("id"));
  return http::Response::json({{"staff_id", row.str("id")}, {"assignments", nlohmann::json::array()}});
}

}  // namespace quillet::team
