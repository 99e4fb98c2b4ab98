/*
 * Builds the reservations page's head from one read of the week's reservations, the weekly opening
 * times and the week's overrides. The day shown as today can be moved by the optional date, and
 * the strip runs from that day's Monday to Sunday. Guest totals per day count every reservation
 * for which holds_table is true, while today's figures also ask the store for each guest's earlier
 * confirmed visits to count regulars.
 */
#include "guests/res_dashboard.hpp"

#include <map>
#include <set>

#include "common/civil_time.hpp"
#include "guests/open_times_store.hpp"
#include "guests/reservation_store.hpp"
#include "guests/venue_clock.hpp"
#include "http/input.hpp"
#include "http/json_value.hpp"

namespace quillet::guests {

namespace {

// Indexed by weekday, 0 being Monday.
constexpr const char* kDayAbbr[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

}  // namespace

// `date` (optional) names the day shown as today; the week is its Monday to Sunday.
http::Response res_dashboard(http::Context& ctx) {
  const int today_real = venue_today(ctx.db);
  // Without a usable date the venue's real today is shown.
  const int today = common::parse_day(http::optional_query_day(ctx.req, "date").value_or(""))
                        .value_or(today_real);
  // Example: a Thursday has weekday 3, so Monday is three days earlier and the week ends at monday
  // + 6.
  const int monday = today - common::weekday(today);
  const std::string first = common::format_day(monday);
  const std::string last = common::format_day(monday + 6);

  ReservationStore store(ctx.db);
  OpenTimesStore times(ctx.db);
  const auto week = times.week();
  std::map<std::string, DayOverride> overrides;
  for (auto& o : times.overrides(first, last)) overrides.emplace(o.day, o);

  std::map<int, std::int64_t> guests;
  std::int64_t reservation_count = 0, guest_count = 0, pending_count = 0;
  std::set<std::string> regulars;
  // No area or status filter, so the whole week comes back ordered by start.
  for (const auto& r : store.list({first, last, std::nullopt, std::nullopt})) {
    if (!r.holds_table()) continue;
    const int day = day_of(r.start);
    guests[day] += r.party_size;
    // Reservations of other days only feed the strip's guest totals.
    if (day != today) continue;
    ++reservation_count;
    guest_count += r.party_size;
    if (r.status == "pending") ++pending_count;
    const auto key = guest_key(r.phone, r.email);
    // A key already in the set skips the count query; the cutoff is today × 1440, the first minute
    // of today, so visits from today on do not count (today 20000 gives 28,800,000).
    if (key && !regulars.count(*key) &&
        store.visits_before(*key, std::int64_t{today} * 1440) >= kRegularVisits)
      regulars.insert(*key);
  }

  auto strip = nlohmann::json::array();
  // guests[day] inserts 0 for a day without bookings, so every day reports a number.
  for (int day = monday; day < monday + 7; ++day) {
    const std::string date = common::format_day(day);
    const auto found = overrides.find(date);
    // Each day is planned from the week read once and that day's preloaded override, if any.
    const auto plan = plan_day(day, week, found == overrides.end() ? std::nullopt : std::optional(found->second));
    strip.push_back({{"date", date},
                     {"day_abbr", kDayAbbr[common::weekday(day)]},
                     {"is_today", day == today},
                     {"day_status", plan.status},
                     {"note", http::or_null(plan.note)},
                     {"guest_count", guests[day]}});
  }
  return http::Response::json(
      {{"weekly_strip", strip},
       {"todays_stats",
        {{"date", common::format_day(today)},
         {"reservation_count", reservation_count},
         {"guest_count", guest_count},
         {"stammkunden_count", static_cast<std::int64_t>(regulars.size())},
         {"pending_count", pending_count}}}});
}

}  // namespace quillet::guests
