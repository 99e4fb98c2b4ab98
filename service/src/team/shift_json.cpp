#include "team/shift_json.hpp"

#include "team/civil_time.hpp"
#include "team/durations.hpp"
#include "team/members.hpp"

namespace quillet::team {

nlohmann::json shift_json(const Shift& s) {
  nlohmann::json assigned = nlohmann::json::array();
  for (const auto& a : s.assigned) {
    assigned.push_back({{"id", a.id}, {"display_name", a.display_name}});
  }
  nlohmann::json j{
      {"id", s.id},
      {"date", s.shift_date},
      {"shift_date", s.shift_date},
      {"start_time", s.start_time},
      {"end_time", s.end_time},
      {"status", s.status},
      {"arbeitsbereich", s.shift_type},
      {"shift_type", s.shift_type},
      {"assigned_staff", std::move(assigned)},
      {"required_count", s.required_count},
      {"filled_count", static_cast<std::int64_t>(s.assigned.size())},
      {"break_minutes", s.break_minutes},
      {"version", s.version},
      {"notes", s.notes ? nlohmann::json(*s.notes) : nlohmann::json(nullptr)},
      {"staff_id", nullptr},
      {"staff_display_name", nullptr},
      {"staff_name", nullptr},
  };
  if (!s.assigned.empty()) {
    const auto& first = s.assigned.front();
    j["staff_id"] = first.id;
    j["staff_display_name"] = first.display_name;
    j["staff_name"] = person_name(first.first_name, first.last_name, first.display_name);
  }
  // Stored values are always well-formed; the planned date-times carry the
  // next-day end of a night shift so that no reader has to know the rule.
  const auto day = parse_day(s.shift_date);
  const auto start = parse_time(s.start_time);
  const auto end = parse_time(s.end_time);
  if (day && start && end) {
    const Span span = shift_span(*day, *start, *end);
    j["start"] = format_local(*day, *start);
    j["end"] = format_local(static_cast<int>(span.end / 1440), static_cast<int>(span.end % 1440));
    j["duration_minutes"] = span.end - span.begin;
  }
  return j;
}

}  // namespace quillet::team
