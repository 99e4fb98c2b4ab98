#include "team/absences.hpp"

#include <charconv>

#include "http/input.hpp"
#include "team/absence_store.hpp"
#include "team/health_data.hpp"

namespace quillet::team {

using http::invalid;
using http::DayPeriod;
using http::required_day_range;

namespace {

DayPeriod period_of(const http::Request& req) {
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
  if (staff_id && staff_id->empty()) staff_id.reset();
  const bool health_data = sees_health_data(ctx.caller);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& a : absences_between(ctx.db, period.first, period.last, staff_id)) {
    const std::string type = health_data ? a.absence_type : kUndisclosedAbsence;
    const bool with_notes = health_data && a.notes;
    out.push_back({{"id", a.id},
                   {"staff_id", a.staff_id},
                   {"staff_name", a.staff_name},
                   {"absence_type", type},
                   {"type", type},
                   {"start_date", a.start_date},
                   {"end_date", a.end_date},
                   {"date_from", a.start_date},
                   {"date_to", a.end_date},
                   {"notes", with_notes ? nlohmann::json(*a.notes) : nlohmann::json(nullptr)}});
  }
  return http::Response::json(out);
}

}  // namespace quillet::team
