/*
 * Works out why members cannot take a shift. reasons_for gathers one reason per staff id from
 * absences on the shift's day, from other shifts that overlap it, and from the shift's own
 * assignments; the two public functions then read that map. availability_for pairs every active
 * member with their reason, if any. conflict_for narrows the queries to one member and turns away
 * an inactive one first.
 */
#include "team/staffing.hpp"

#include <map>

#include "common/civil_time.hpp"
#include "team/absence_store.hpp"
#include "team/durations.hpp"
#include "team/health_data.hpp"

namespace quillet::team {

using common::parse_day;
using common::format_day;
using common::parse_time;

namespace {

// Unparseable dates or times fall back to 0 rather than failing.
Span span_of(const Shift& s) {
  return shift_span(parse_day(s.shift_date).value_or(0), parse_time(s.start_time).value_or(0),
                    parse_time(s.end_time).value_or(0));
}

// Expects a "YYYY-MM-DD" day and swaps its day and month digits into the plan's order.
std::string day_label(const std::string& day) {
  // "dd.MM." as the plan shows days
  return day.substr(8, 2) + "." + day.substr(5, 2) + ".";
}

// Reasons by staff id, for every member who cannot take the shift; an
// absence's kind only with health data.
std::map<std::string, std::string> reasons_for(store::VenueDb& db, const Shift& shift,
                                               const std::optional<std::string>& only,
                                               bool health_data) {
  std::map<std::string, std::string> reasons;
  const int day = parse_day(shift.shift_date).value_or(0);
  const Span span = span_of(shift);

  // Only absences covering the shift's day are fetched. emplace keeps the first reason per person,
  // so an absence outranks an overlapping shift.
  for (const auto& a : absences_between(db, shift.shift_date, shift.shift_date, only)) {
    const std::string kind = health_data ? absence_label(a.absence_type) + ", " : "";
    reasons.emplace(a.staff_id, "Abwesend (" + kind + day_label(a.start_date) + "–" +
                                    day_label(a.end_date) + ")");
  }
  ShiftStore shifts(db);
  // Searching from the day before to the day after catches a previous night shift that runs past
  // midnight and a next-day shift that a night shift runs into. overlaps then decides which of
  // them clash.
  for (const auto& other : shifts.in_range(format_day(day - 1), format_day(day + 1), only)) {
    if (other.id == shift.id || !overlaps(span, span_of(other))) continue;
    const std::string why = "Bereits eingeplant: " + other.shift_type + " " + other.start_time +
                            "–" + other.end_time + " am " + day_label(other.shift_date);
    for (const auto& a : other.assigned) reasons.emplace(a.id, why);
  }
  // Unlike emplace above, insert_or_assign replaces any earlier reason, so people already on this
  // shift always read that they are assigned to it.
  for (const auto& a : shift.assigned)
    reasons.insert_or_assign(a.id, "Bereits dieser Schicht zugewiesen");
  return reasons;
}

}  // namespace

std::vector<Availability> availability_for(store::VenueDb& db, const Shift& shift,
                                           const http::Caller& viewer) {
  const auto reasons = reasons_for(db, shift, std::nullopt, sees_health_data(viewer));
  std::vector<Availability> out;
  for (auto& m : active_members(db)) {
    auto it = reasons.find(m.id);
    out.push_back({std::move(m),
                   it == reasons.end() ? std::nullopt : std::optional<std::string>(it->second)});
  }
  return out;
}

std::optional<std::string> conflict_for(store::VenueDb& db, const Shift& shift,
                                        const Member& member) {
  // An inactive member is refused before any query runs.
  if (!member.is_active) return "Nicht mehr aktiv";
  const auto reasons = reasons_for(db, shift, member.id, true);
  auto it = reasons.find(member.id);
  if (it == reasons.end()) return std::nullopt;
  return it->second;
}

}  // namespace quillet::team
