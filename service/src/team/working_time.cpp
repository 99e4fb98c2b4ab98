/*
 * Builds the working-time overview for a day range: one row per person on each shift in the range,
 * plus one row for each clock entry that is not tied to a shift. Clock entries are first grouped
 * by shift and staff id. Each row then combines its shift's planned times with the status, first
 * clock-in, last clock-out and net hours of its entries. The totals count rows, distinct people
 * and planned minutes.
 */
#include "team/working_time.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "common/venue_zone.hpp"
#include "http/input.hpp"
#include "team/auto_close.hpp"
#include "team/clock_json.hpp"
#include "team/clock_rules.hpp"
#include "team/clock_store.hpp"
#include "team/durations.hpp"
#include "team/members.hpp"
#include "team/shift_json.hpp"
#include "team/shift_store.hpp"

namespace quillet::team {

using common::format_time;
using common::parse_instant;
using common::VenueZone;
using common::format_local;
using common::venue_zone;
using http::required_day_range;

namespace {

struct Person {
  std::string display_name;
  std::string full_name;
};

nlohmann::json row_json(const std::string& row_id, const Person& who, const std::string& staff_id,
                        const std::vector<const ClockEntry*>& entries) {
  // Each entry contributes its status and whether a correction is open, and working_time_status
  // turns these into the row's status.
  std::vector<EntryFacts> facts;
  std::int64_t worked = 0;
  bool any_worked = false;
  for (const auto* e : entries) {
    facts.push_back({e->status, e->correction_pending});
    // Entries without net worked minutes are skipped; if none had any, actual_hours is null rather
    // than zero.
    if (auto m = net_worked_minutes(*e)) {
      worked += *m;
      any_worked = true;
    }
  }
  // Entries are taken in the order given, so clock_in comes from the first and clock_out from the
  // last, which is null while that last entry is still open.
  return {
      {"id", row_id},
      {"staff_id", staff_id},
      {"staff_display_name", who.display_name},
      {"staff_name", who.full_name},
      {"assigned_staff",
       nlohmann::json::array({{{"id", staff_id}, {"display_name", who.display_name}}})},
      {"status", working_time_status(facts)},
      {"clock_in",
       entries.empty() ? nlohmann::json(nullptr) : nlohmann::json(entries.front()->clock_in)},
      {"clock_out", entries.empty() || !entries.back()->clock_out
                        ? nlohmann::json(nullptr)
                        : nlohmann::json(*entries.back()->clock_out)},
      {"actual_hours", any_worked ? nlohmann::json(hours_of(worked)) : nlohmann::json(nullptr)}};
}

}  // namespace

http::Response working_time(http::Context& ctx) {
  const auto range = required_day_range(ctx.req, "from", "to");
  close_forgotten_clock_outs_when_due(ctx.db);
  ShiftStore shift_store(ctx.db);
  const auto shifts = shift_store.in_range(range.first, range.last);
  const auto entries = entries_for_plan(ctx.db, range.first, range.last);
  const VenueZone zone = venue_zone(ctx.db);

  // Keyed by shift id, then staff id, so one shift's entries sit together in the map.
  std::map<std::pair<std::string, std::string>, std::vector<const ClockEntry*>> by_shift_and_staff;
  std::map<std::string, Person> people;
  // emplace keeps the first name stored per person, so names from clock entries win over names
  // from shift assignments added later.
  for (const auto& e : entries) {
    people.emplace(e.staff_id,
                   Person{e.staff_display_name, person_name(e.staff_first_name, e.staff_last_name,
                                                            e.staff_display_name)});
    if (e.shift_id) by_shift_and_staff[{*e.shift_id, e.staff_id}].push_back(&e);
  }

  nlohmann::json rows = nlohmann::json::array();
  std::set<std::string> staff_seen;
  std::int64_t planned_minutes = 0;
  for (const auto& s : shifts) {
    const auto planned = planned_times(s);
    // Assigned members, then anyone who clocked on the shift without being on it.
    std::vector<std::string> staff_ids;
    for (const auto& a : s.assigned) {
      staff_ids.push_back(a.id);
      people.emplace(
          a.id, Person{a.display_name, person_name(a.first_name, a.last_name, a.display_name)});
    }
    // The empty staff id sorts before any other, so lower_bound lands on this shift's first key,
    // and the loop stops when the shift id changes.
    for (auto it = by_shift_and_staff.lower_bound({s.id, ""});
         it != by_shift_and_staff.end() && it->first.first == s.id; ++it) {
      if (std::find(staff_ids.begin(), staff_ids.end(), it->first.second) == staff_ids.end()) {
        staff_ids.push_back(it->first.second);
      }
    }
    for (const auto& staff_id : staff_ids) {
      auto it = by_shift_and_staff.find({s.id, staff_id});
      nlohmann::json row =
          row_json(s.id + "-" + staff_id, people[staff_id], staff_id,
                   it == by_shift_and_staff.end() ? std::vector<const ClockEntry*>{} : it->second);
      row["date"] = s.shift_date;
      row["start_time"] = s.start_time;
      row["end_time"] = s.end_time;
      row["start"] = planned ? nlohmann::json(planned->start) : nlohmann::json(nullptr);
      row["end"] = planned ? nlohmann::json(planned->end) : nlohmann::json(nullptr);
      row["duration_minutes"] = planned ? planned->duration_minutes : 0;
      row["arbeitsbereich"] = s.shift_type;
      row["break_minutes"] = s.break_minutes;
      row["shift_id"] = s.id;
      row["is_unplanned"] = false;
      // Planned minutes are counted once per row, so a 480-minute shift with two people adds 960.
      planned_minutes += planned ? planned->duration_minutes : 0;
      staff_seen.insert(staff_id);
      rows.push_back(std::move(row));
    }
  }
  // Entries without a shift become unplanned rows whose times are the clock times converted to
  // venue-local time; an unreadable instant falls back to 0.
  for (const auto& e : entries) {
    if (e.shift_id) continue;
    nlohmann::json row = row_json(e.id, people[e.staff_id], e.staff_id, {&e});
    const auto in = zone.to_local(parse_instant(e.clock_in).value_or(0));
    row["date"] = e.work_date;
    row["start_time"] = format_time(in.minute);
    row["start"] = format_local(in.day, in.minute);
    row["end_time"] = nullptr;
    row["end"] = nullptr;
    if (e.clock_out) {
      const auto out = zone.to_local(parse_instant(*e.clock_out).value_or(0));
      row["end_time"] = format_time(out.minute);
      row["end"] = format_local(out.day, out.minute);
    }
    row["arbeitsbereich"] = nullptr;
    row["break_minutes"] = e.break_minutes;
    row["shift_id"] = nullptr;
    row["is_unplanned"] = true;
    staff_seen.insert(e.staff_id);
    rows.push_back(std::move(row));
  }
  // total_shifts counts rows, including unplanned ones, not distinct shifts.
  const auto total_shifts = rows.size();
  return http::Response::json({{"shifts", std::move(rows)},
                               {"total_hours", hours_of(planned_minutes)},
                               {"total_shifts", total_shifts},
                               {"total_staff", staff_seen.size()}});
}

}  // namespace quillet::team
