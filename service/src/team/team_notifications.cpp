/*
 * Builds the bell notices for shift and time-clock events and sends them. shift_notice gives every
 * shift message the same type, summary and link to the shift plan. Publication and cancellation
 * compare who is on the shift now with who was on it at its last publication, and skip whoever
 * acted. Coverage and correction requests go to management through notify_management, and
 * correction notices turn clock instants into the venue's local time.
 */
#include "team/team_notifications.hpp"

#include <algorithm>

#include "common/venue_zone.hpp"
#include "notifications/notify.hpp"
#include "notifications/wording.hpp"

namespace quillet::team {

using notifications::Notice;
using notifications::Type;

namespace {

constexpr const char* kShiftPlan = "/dashboard/schichten";
constexpr const char* kWorkingHours = "/dashboard/arbeitszeiten";

bool listed(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string> people_on(const Shift& shift) {
  std::vector<std::string> ids;
  for (const auto& a : shift.assigned) ids.push_back(a.id);
  return ids;
}

// An optional addition is appended after a separator, for example telling the reader that they
// were newly added or removed.
Notice shift_notice(const char* title, const Shift& shift, const char* addition = nullptr) {
  Notice n;
  n.type = Type::shift_reminder;
  n.title = title;
  n.message = shift_summary(shift.shift_date, shift.start_time, shift.end_time, shift.shift_type);
  if (addition) n.message->append(" · ").append(addition);
  n.action_url = kShiftPlan;
  return n;
}

// The venue's wall-clock time of an instant, "HH:MM"; "?" for an unreadable one.
std::string local_time_of(const common::VenueZone& zone,
                          const std::optional<std::string>& instant) {
  // A missing instant and one that does not parse both give "?".
  const auto seconds = instant ? common::parse_instant(*instant) : std::nullopt;
  if (!seconds) return "?";
  return common::format_time(zone.to_local(*seconds).minute);
}

std::string clock_span(const common::VenueZone& zone, const std::optional<std::string>& in,
                       const std::optional<std::string>& out) {
  // A missing end shows as "offen", so an entry that is still running reads as open-ended.
  return local_time_of(zone, in) + "–" + (out ? local_time_of(zone, out) : std::string("offen"));
}

}  // namespace

std::string shift_summary(const std::string& day, const std::string& start, const std::string& end,
                          const std::string& area) {
  return notifications::day_label(day) + " " + notifications::time_span(start, end) + " · " + area;
}

void announce_publication(store::VenueDb& db, const Shift& shift,
                          const std::vector<std::string>& published_to, const std::string& by) {
  const auto now_on = people_on(shift);
  // A shift whose status is not yet "confirmed" is being published for the first time, so everyone
  // on it gets the plain publication notice.
  const bool first = shift.status != "confirmed";
  for (const auto& id : now_on) {
    if (id == by) continue;
    if (first) {
      notifications::notify(db, id, shift_notice("Schicht veröffentlicht", shift));
    } else {
      // A repeat publication tells each person still on the shift about the change. People who
      // were not in the last published list are also told that they are newly assigned.
      notifications::notify(
          db, id,
          shift_notice("Schicht geändert", shift,
                       listed(published_to, id) ? nullptr : "Du bist neu eingeteilt."));
    }
  }
  if (first) return;
  // Reached only after a repeat publication: people in the last published list who are no longer
  // on the shift learn that they were removed.
  for (const auto& id : published_to) {
    if (id == by || listed(now_on, id)) continue;
    notifications::notify(
        db, id, shift_notice("Schicht geändert", shift, "Du bist nicht mehr eingeteilt."));
  }
}

void announce_cancellation(store::VenueDb& db, const Shift& shift,
                           const std::vector<std::string>& published_to, const std::string& by) {
  // The union of current and previously published people, without duplicates, so someone on both
  // lists gets one notice.
  auto everyone = people_on(shift);
  for (const auto& id : published_to) {
    if (!listed(everyone, id)) everyone.push_back(id);
  }
  for (const auto& id : everyone) {
    if (id != by) notifications::notify(db, id, shift_notice("Schicht gestrichen", shift));
  }
}

void announce_coverage_request(store::VenueDb& db, const CoverageRequest& r) {
  Notice n;
  n.type = Type::absence_request;
  // A "claim" request reads as wanting to take over a shift; any other type reads as wanting to
  // give one away.
  n.title = r.requester_name + (r.request_type == "claim" ? " möchte eine Schicht übernehmen"
                                                          : " möchte eine Schicht abgeben");
  n.message = shift_summary(r.shift_date, r.start_time, r.end_time, r.shift_type);
  if (r.claimant_name)
    n.message->append(" · ").append(*r.claimant_name).append(" würde übernehmen");
  n.action_url = kShiftPlan;
  // The notice carries the request's creation time, not the moment it is sent.
  n.created_at = r.created_at;
  notifications::notify_management(db, n, r.requester_id);
}

void announce_correction_request(store::VenueDb& db, const Correction& c) {
  const auto entry = find_entry(db, c.entry_id);
  // Without its clock entry the correction has nothing to describe, so no notice is sent.
  if (!entry) return;
  const common::VenueZone zone = common::venue_zone(db);
  const std::string day = notifications::day_label(entry->work_date);
  Notice n;
  // Raised by the service itself (a forgotten clock-out) it is a system
  // notice; filed by a person it is a request of its own kind, neither an
  // absence nor a staff notice.
  if (c.is_automatic) {
    n.type = Type::system;
    n.title = "Ausstempeln vergessen: " + entry->staff_display_name;
    n.message =
        day + " · Ende laut Plan " + local_time_of(zone, c.after_clock_out) + ", bitte prüfen";
  } else {
    n.type = Type::other;
    n.title = "Korrekturantrag von " + entry->staff_display_name;
    // Shows the requested times, followed by the times they would replace when the request
    // recorded earlier ones.
    n.message = day + " · " + clock_span(zone, c.after_clock_in, c.after_clock_out);
    if (c.before_clock_in) {
      n.message->append(" statt ").append(clock_span(zone, c.before_clock_in, c.before_clock_out));
    }
  }
  n.action_url = kWorkingHours;
  n.created_at = c.created_at;
  notifications::notify_management(db, n, c.requested_by);
}

}  // namespace quillet::team
