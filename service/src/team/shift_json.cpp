/*
 * Turns Shift records into the JSON shape shared by every shift answer. It adds the planned local
 * start, end and duration when the stored day and times parse, the assigned staff in stored order,
 * and the first assignee as the shift's main person.
 */
#include "team/shift_json.hpp"

#include "common/civil_time.hpp"
#include "team/durations.hpp"
#include "team/members.hpp"

namespace quillet::team {

using common::parse_day;
using common::parse_time;
using common::format_local;

// Gives nullopt if the day, start or end fails to parse, and write_shift then leaves out start,
// end and duration_minutes.
std::optional<PlannedTimes> planned_times(const Shift& s) {
  const auto day = parse_day(s.shift_date);
  const auto start = parse_time(s.start_time);
  const auto end = parse_time(s.end_time);
  if (!day || !start || !end) return std::nullopt;
  const Span span = shift_span(*day, *start, *end);
  // span.end is split into whole days (÷1440) and minute of day (mod 1440), e.g. 1500 becomes 1
  // and 60, so an end past midnight lands on the following day.
  return PlannedTimes{
      format_local(*day, *start),
      format_local(static_cast<int>(span.end / 1440), static_cast<int>(span.end % 1440)),
      span.end - span.begin};
}

// Both "arbeitsbereich" and "shift_type" carry shift_type, and filled_count is the number of
// assigned entries, not a stored column.
void write_shift(JsonWriter& out, const Shift& s) {
  out.begin_object()
      .field("id", s.id)
      .field("date", s.shift_date)
      .field("start_time", s.start_time)
      .field("end_time", s.end_time)
      .field("status", s.status)
      .field("changed_since_publish", s.changed_since_publish)
      .field("arbeitsbereich", s.shift_type)
      .field("shift_type", s.shift_type)
      .field("required_count", s.required_count)
      .field("filled_count", static_cast<std::int64_t>(s.assigned.size()))
      .field("break_minutes", s.break_minutes)
      .field("version", s.version)
      .field("notes", s.notes);
  if (const auto planned = planned_times(s)) {
    out.field("start", planned->start)
        .field("end", planned->end)
        .field("duration_minutes", planned->duration_minutes);
  }
  out.key("assigned_staff").begin_array();
  for (const auto& a : s.assigned) {
    out.begin_object().field("id", a.id).field("display_name", a.display_name).end_object();
  }
  out.end_array();
  // The first person assigned is the shift's main person.
  if (s.assigned.empty()) {
    out.key("staff_id").null().key("staff_display_name").null().key("staff_name").null();
  } else {
    const auto& first = s.assigned.front();
    out.field("staff_id", first.id)
        .field("staff_display_name", first.display_name)
        .field("staff_name", person_name(first.first_name, first.last_name, first.display_name));
  }
  out.end_object();
}

http::Response shift_response(const Shift& shift, int status) {
  JsonWriter out;
  write_shift(out, shift);
  return http::Response::json_text(out.take(), status);
}

http::Response shifts_response(const std::vector<Shift>& shifts) {
  // The array wraps one write_shift object per shift, in the order given.
  JsonWriter out(shifts.size() * 600);
  out.begin_array();
  for (const auto& s : shifts) write_shift(out, s);
  out.end_array();
  return http::Response::json_text(out.take());
}

}  // namespace quillet::team
