/*
 * Raises pending automatic correction requests that close forgotten clock-outs at the planned
 * shift end, which is converted from venue-local minutes to UTC through the venue zone. The
 * throttled entry point remembers, per process, when each venue was last swept.
 */
#include "team/auto_close.hpp"

#include <chrono>
#include <map>
#include <mutex>

#include "common/venue_zone.hpp"
#include "team/clock_rules.hpp"
#include "team/clock_store.hpp"
#include "team/durations.hpp"
#include "team/members.hpp"

namespace quillet::team {

using common::parse_day;
using common::parse_time;
using common::parse_instant;
using common::format_instant;
using common::VenueZone;
using common::venue_zone;

int close_forgotten_clock_outs(store::VenueDb& db, std::int64_t now_seconds) {
  const VenueZone zone = venue_zone(db);
  int raised = 0;
  for (const auto& e : open_planned_entries_without_auto_close(db)) {
    const auto day = parse_day(e.shift_date.value_or(""));
    const auto start = parse_time(e.planned_start.value_or(""));
    const auto end = parse_time(e.planned_end.value_or(""));
    const auto clock_in = parse_instant(e.clock_in);
    // Entries whose shift day, planned times or clock-in cannot be parsed raise nothing and come
    // back on every sweep.
    if (!day || !start || !end || !clock_in) continue;
    const Span span = shift_span(*day, *start, *end);
    // span.end is split by 1440 into days and minute of day, e.g. 1560 gives day 1, minute 120.
    const std::int64_t planned_end =
        zone.to_utc(static_cast<int>(span.end / 1440), static_cast<int>(span.end % 1440));
    const auto clock_out = forgotten_clock_out(*clock_in, planned_end, now_seconds);
    if (!clock_out) continue;
    Correction c;
    c.id = store::new_id();
    c.entry_id = e.id;
    c.before_clock_in = e.clock_in;
    c.after_clock_in = e.clock_in;
    c.after_clock_out = format_instant(*clock_out);
    c.reason = kAutoCloseReasonPrefix;
    c.reason.append(": Ausstempeln vergessen, Ende laut Schichtplan ");
    c.reason.append(*e.planned_end).append(" Uhr.");
    c.is_automatic = true;
    c.status = "pending";
    c.created_at = format_instant(now_seconds);
    insert_correction(db, c);
    // Counts each request handed to insert_correction, including one the store drops.
    ++raised;
  }
  return raised;
}

void close_forgotten_clock_outs_when_due(store::VenueDb& db) {
  using Clock = std::chrono::steady_clock;
  static std::mutex mutex;
  static std::map<std::string, Clock::time_point> last_sweep;
  const auto now = Clock::now();
  {
    std::lock_guard lock(mutex);
    auto it = last_sweep.find(db.venue_id());
    if (it != last_sweep.end() && now - it->second < std::chrono::minutes(5)) return;
    // The sweep time is stored under the lock before sweeping, so a concurrent call for the same
    // venue returns early.
    last_sweep[db.venue_id()] = now;
  }
  close_forgotten_clock_outs(db, *parse_instant(store::now_instant()));
}

}  // namespace quillet::team
