/*
 * Lists a venue's declared availabilities over a day range and upserts one person's availability
 * for a day, letting non-management callers set only their own.
 */
#include "team/availabilities.hpp"

#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"

namespace quillet::team {

http::Response list_availabilities(http::Context& ctx) {
  const auto period = http::required_day_range(ctx.req, "date_from", "date_to");
  std::string sql =
      "SELECT staff_id, day, availability, updated_at FROM availabilities WHERE venue_id = :venue_id "
      "AND day >= :first AND day <= :last ";
  store::Params p{{"first", period.first}, {"last", period.last}};
  // An empty staff_id in the query counts as no filter.
  if (auto staff = ctx.req.query_value("staff_id"); staff && !staff->empty()) {
    sql += "AND staff_id = :staff ";
    p.add("staff", *staff);
  }
  auto out = nlohmann::json::array();
  // Sorted by day, then person.
  for (const auto& r : ctx.db.query(sql + "ORDER BY day, staff_id", p))
    out.push_back({{"staff_id", r.str("staff_id")},
                   {"date", r.str("day")},
                   {"type", r.str("availability")},
                   {"updated_at", r.str("updated_at")}});
  return http::Response::json(out);
}

http::Response set_availability(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const auto staff_id = http::required_name(body, "staff_id", 64);
  const auto day = http::require_day(body, "date");
  const auto type = http::required_name(body, "type", 20);
  // The allowed types are checked by exact string; anything else fails with a field error.
  if (type != "available" && type != "partial" && type != "unavailable")
    http::invalid("type", "„type“ muss available, partial oder unavailable sein.");
  // This runs before the staff lookup, so a non-manager naming someone else gets 403 whether or
  // not that person exists.
  if (!http::roles::is_management(ctx.caller.role) && staff_id != ctx.caller.staff_id)
    http::fail(403, "Verfügbarkeiten anderer setzt nur die Leitung.");
  if (!ctx.db.query_one("SELECT id FROM staff WHERE id = :id AND venue_id = :venue_id", {{"id", staff_id}}))
    http::invalid("staff_id", "Diese Person gibt es in diesem Lokal nicht.");
  // One row per venue, person and day: posting again overwrites type, set_by and updated_at, while
  // the first row's id stays.
  ctx.db.exec(
      "INSERT INTO availabilities (id, venue_id, staff_id, day, availability, set_by, updated_at) "
      "VALUES (:id, :venue_id, :staff, :day, :type, :by, :now) "
      "ON CONFLICT (venue_id, staff_id, day) DO UPDATE SET availability = excluded.availability, "
      "set_by = excluded.set_by, updated_at = excluded.updated_at",
      {{"id", store::new_id()},
       {"staff", staff_id},
       {"day", day},
       {"type", type},
       {"by", ctx.caller.staff_id},
       {"now", store::now_instant()}});
  // The answer echoes the validated input rather than reading the row back.
  return http::Response::json({{"staff_id", staff_id}, {"date", day}, {"type", type}});
}

}  // namespace quillet::team
