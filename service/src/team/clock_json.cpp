/*
 * Turns clock entries and correction requests into JSON for the time-clock answers. Worked time is
 * derived from the stored clock-in and clock-out instants: gross minutes by rounding their gap,
 * net minutes after the break, both reported as hours and null while the entry is open.
 */
#include "team/clock_json.hpp"

#include "common/civil_time.hpp"
#include "http/json_value.hpp"
#include "team/clock_rules.hpp"
#include "team/durations.hpp"
#include "team/members.hpp"

namespace quillet::team {

using common::parse_instant;

namespace {

// Nothing while clocked in or when either instant fails to parse; span_minutes rounds to the
// nearest minute and gives 0 when clock-out is not after clock-in.
std::optional<std::int64_t> gross_minutes(const ClockEntry& e) {
  if (!e.clock_out) return std::nullopt;
  const auto in = parse_instant(e.clock_in);
  const auto out = parse_instant(*e.clock_out);
  if (!in || !out) return std::nullopt;
  return span_minutes(*in, *out);
}

}  // namespace

std::optional<std::int64_t> net_worked_minutes(const ClockEntry& e) {
  auto gross = gross_minutes(e);
  if (!gross) return std::nullopt;
  // Gross and break are narrowed to int for net_minutes.
  return net_minutes(static_cast<int>(*gross), static_cast<int>(e.break_minutes));
}

nlohmann::json entry_json(const ClockEntry& e) {
  const auto gross = gross_minutes(e);
  const auto net = net_worked_minutes(e);
  // actual_hours is net of the break and total_hours is gross; an entry counts as unplanned
  // exactly when it has no shift_id.
  return {{"id", e.id},
          {"staff_id", e.staff_id},
          {"staff_name", person_name(e.staff_first_name, e.staff_last_name, e.staff_display_name)},
          {"staff_display_name", e.staff_display_name},
          {"work_date", e.work_date},
          {"clock_in", e.clock_in},
          {"clock_out", http::or_null(e.clock_out)},
          {"break_minutes", e.break_minutes},
          {"actual_hours", net ? nlohmann::json(hours_of(*net)) : nlohmann::json(nullptr)},
          {"total_hours", gross ? nlohmann::json(hours_of(*gross)) : nlohmann::json(nullptr)},
          {"status", e.status},
          {"is_unplanned", !e.shift_id.has_value()},
          {"is_auto_clock_in", e.is_auto_clock_in},
          {"notes", http::or_null(e.notes)},
          {"correction_pending", e.correction_pending},
          {"shift_id", http::or_null(e.shift_id)},
          {"planned_shift_type", http::or_null(e.shift_type)},
          {"planned_start_time", http::or_null(e.planned_start)},
          {"planned_end_time", http::or_null(e.planned_end)}};
}

nlohmann::json correction_json(const Correction& c) {
  // A request without a requester name, such as one raised by the sweep, which sets no
  // requested_by, gets a fixed time-clock label instead.
  return {{"id", c.id},
          {"entry_id", c.entry_id},
          {"staff_id", c.staff_id},
          {"staff_name", c.staff_name},
          {"before_clock_in", http::or_null(c.before_clock_in)},
          {"before_clock_out", http::or_null(c.before_clock_out)},
          {"after_clock_in", c.after_clock_in},
          {"after_clock_out", http::or_null(c.after_clock_out)},
          {"reason", c.reason},
          {"is_automatic", c.is_automatic},
          {"requested_by_name",
           c.requested_by_name ? *c.requested_by_name : std::string("Automatisch (Stempeluhr)")},
          {"status", c.status},
          {"created_at", c.created_at}};
}

}  // namespace quillet::team
