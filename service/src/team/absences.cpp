/*
 * HTTP handlers that list and create absences. Listing takes a whole year or an explicit day
 * range, reads through absences_between, and hides type and notes from callers who do not see
 * health data. Creating validates the body, limits non-management callers to their own pending
 * requests, confirms that the person belongs to the venue, then inserts.
 */
#include "team/absences.hpp"

#include <charconv>

#include "common/civil_time.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "team/absence_store.hpp"
#include "team/health_data.hpp"

namespace quillet::team {

using http::invalid;
using http::DayPeriod;
using http::required_day_range;

namespace {

DayPeriod period_of(const http::Request& req) {
  // A year parameter takes precedence over date_from/date_to. from_chars must consume all of the
  // text, so "2027x" is rejected; year=2027 gives 2027-01-01 to 2027-12-31.
  if (auto year = req.query_value("year")) {
    int y = 0;
    const auto* end = year->data() + year->size();
    auto [ptr, ec] = std::from_chars(year->data(), end, y);
    if (ec != std::errc() || ptr != end || y < 1900 || y > 2999) {
      invalid("year", "Parameter „year“ muss eine Jahreszahl sein.");
    }
    return {std::to_string(y) + "-01-01", std::to_string(y) + "-12-31"};
  }
  return required_day_range(req, "date_from", "date_to");
}

}  // namespace

http::Response list_absences(http::Context& ctx) {
  const DayPeriod period = period_of(ctx.req);
  auto staff_id = ctx.req.query_value("staff_id");
  // An empty staff_id means no filter, not a search for an empty id.
  if (staff_id && staff_id->empty()) staff_id.reset();
  const bool health_data = sees_health_data(ctx.caller);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& a : absences_between(ctx.db, period.first, period.last, staff_id)) {
    // Without health-data access every absence shows as kUndisclosedAbsence with null notes, so
    // sickness cannot be told apart from other leave.
    const std::string type = health_data ? a.absence_type : kUndisclosedAbsence;
    const bool with_notes = health_data && a.notes;
    // Type and both dates are each sent under two key names with the same value. total_days counts
    // both ends, so an absence that starts and ends on one day gives 1.
    out.push_back({{"id", a.id},
                   {"staff_id", a.staff_id},
                   {"staff_name", a.staff_name},
                   {"absence_type", type},
                   {"type", type},
                   {"start_date", a.start_date},
                   {"end_date", a.end_date},
                   {"date_from", a.start_date},
                   {"date_to", a.end_date},
                   {"status", a.status},
                   {"is_paid", a.is_paid},
                   {"total_days", *common::parse_day(a.end_date) - *common::parse_day(a.start_date) + 1},
                   {"notes", with_notes ? nlohmann::json(*a.notes) : nlohmann::json(nullptr)}});
  }
  return http::Response::json(out);
}

http::Response create_absence(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  Absence a;
  a.id = store::new_id();
  // Always one person's: an absence without a person would mark the whole team.
  a.staff_id = http::required_name(body, "staff_id", 64);
  a.absence_type = http::required_name(body, "type", 40);
  if (!is_absence_type(a.absence_type))
    invalid("type", "„type“ muss urlaub, krank, unbezahlt, sonderurlaub oder sonstiges sein.");
  a.start_date = http::require_day(body, "start_date");
  a.end_date = http::require_day(body, "end_date");
  http::check_day_range({a.start_date, a.end_date}, "end_date", 366);
  a.notes = http::optional_text(body, "notes", 1000);
  // Without an explicit is_paid, only unbezahlt defaults to unpaid.
  a.is_paid = http::optional_bool(body, "is_paid").value_or(a.absence_type != "unbezahlt");
  const bool management = http::roles::is_management(ctx.caller.role);
  // The permission check comes before the staff lookup, so a non-management caller naming someone
  // else gets 403 without learning whether that id exists.
  if (!management && a.staff_id != ctx.caller.staff_id)
    http::fail(403, "Abwesenheiten anderer trägt nur die Leitung ein.");
  a.status = management ? "approved" : "pending";
  // Scoped by :venue_id, so a staff id from another venue counts as unknown.
  if (!ctx.db.query_one("SELECT id FROM staff WHERE id = :id AND venue_id = :venue_id", {{"id", a.staff_id}}))
    invalid("staff_id", "Diese Person gibt es in diesem Lokal nicht.");
  insert_absence(ctx.db, a);
  return http::Response::json({{"id", a.id},
                               {"staff_id", a.staff_id},
                               {"type", a.absence_type},
                               {"start_date", a.start_date},
                               {"end_date", a.end_date},
                               {"status", a.status},
                               {"is_paid", a.is_paid}},
                              201);
}

}  // namespace quillet::team
