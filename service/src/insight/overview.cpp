/*
 * Serves the dashboard's overview answers: revenue totals with their change against a year
 * earlier, shift and staffing counts for the next fortnight, open clock entries, and staff late
 * for a shift today. In dashboard_stats, revenue appears only for roles that sees_revenue accepts.
 * For other roles the same fields are present as null, so the answer keeps one shape whatever the
 * role.
 */
#include "insight/overview.hpp"

#include <nlohmann/json.hpp>

#include "common/civil_time.hpp"
#include "guests/venue_clock.hpp"
#include "http/json_value.hpp"
#include "insight/access.hpp"
#include "insight/amounts.hpp"
#include "insight/overview_store.hpp"
#include "insight/periods.hpp"
#include "insight/revenue_store.hpp"

namespace quillet::insight {

using common::format_day;

namespace {

constexpr int kLookAheadDays = 14;

std::optional<double> gross_euros(store::VenueDb& db, const Span& s) {
  // No revenue rows in the span is kept as nothing rather than 0, so callers can choose how to
  // treat it.
  const auto cents = gross_between(db, format_day(s.first), format_day(s.last));
  if (!cents) return std::nullopt;
  return euros(*cents);
}

nlohmann::json period(store::VenueDb& db, const Span& s) {
  // The period's own total falls back to 0, while the previous year's total stays optional and
  // goes to change_pct as it is.
  const double value = gross_euros(db, s).value_or(0.0);
  return {{"value", money(value)},
          {"delta_pct", http::or_null(change_pct(value, gross_euros(db, year_before(s))))}};
}

}  // namespace

http::Response dashboard_stats(http::Context& ctx) {
  const int today = guests::venue_today(ctx.db);
  const auto day = format_day(today);
  nlohmann::json out;
  if (sees_revenue(ctx.caller.role)) {
    const auto today_cents = gross_between(ctx.db, day, day);
    const auto month = gross_euros(ctx.db, month_to_date(today));
    // Today's revenue is null when no row exists, whereas week and month read 0 in that case.
    out["revenue_today"] =
        today_cents ? nlohmann::json(euros(*today_cents)) : nlohmann::json(nullptr);
    out["revenue_week"] = money(gross_euros(ctx.db, week_to_date(today)).value_or(0.0));
    out["revenue_month"] = money(month.value_or(0.0));
    // The month-to-date total is compared with the same span a year earlier.
    out["yoy_revenue_change_pct"] = http::or_null(
        change_pct(month.value_or(0.0), gross_euros(ctx.db, year_before(month_to_date(today)))));
  } else {
    for (const char* field :
         {"revenue_today", "revenue_week", "revenue_month", "yoy_revenue_change_pct"})
      out[field] = nullptr;
  }
  // Shift counts and absences both cover today through fourteen days ahead.
  const auto counts = shift_counts(ctx.db, day, format_day(today + kLookAheadDays));
  out["staff_on_shift"] = counts.staff_on_shift;
  out["total_staff"] = active_staff_count(ctx.db);
  out["open_shifts"] = counts.open_shifts;
  out["pending_shifts"] = counts.pending_shifts;
  out["unread_messages"] = unread_notifications(ctx.db, ctx.caller.staff_id);
  nlohmann::json absences = nlohmann::json::array();
  for (const auto& a : absences_between(ctx.db, day, format_day(today + kLookAheadDays)))
    absences.push_back(
        {{"staff_name", a.staff_name}, {"start_date", a.start_date}, {"end_date", a.end_date}});
  out["absences"] = absences;
  return http::Response::json(out);
}

http::Response active_clock_entries(http::Context& ctx) {
  nlohmann::json entries = nlohmann::json::array();
  for (const auto& e : open_clock_entries(ctx.db))
    entries.push_back({{"id", e.id},
                       {"staff_name", e.staff_name},
                       {"clock_in", e.clock_in},
                       {"is_unplanned", !e.shift_type.has_value()},
                       {"planned_shift_type", http::or_null(e.shift_type)}});
  // active_count is the number of entries listed.
  return http::Response::json({{"active_count", entries.size()}, {"entries", entries}});
}

http::Response no_shows(http::Context& ctx) {
  const auto now = guests::venue_now_minutes(ctx.db);
  // The minute count is split into a day number and the minute of that day, 1440 minutes to a day.
  const int today = static_cast<int>(now / 1440);
  const int minute = static_cast<int>(now % 1440);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& p : not_clocked_in(ctx.db, format_day(today))) {
    const int start = common::parse_time(p.start_time).value_or(0);
    const int end = common::parse_time(p.end_time).value_or(0);
    // A shift whose end is not after its start runs past midnight, so it never counts as over
    // today: 22:00–02:00 at 23:30 stays listed. Only shifts whose start has passed are listed,
    // with minutes_late counted from the start: 17:00 at 17:25 gives 25.
    const bool over = end > start && minute >= end;  // a shift past midnight runs on
    if (minute < start || over) continue;
    out.push_back({{"staff_name", p.staff_name},
                   {"shift_type", p.shift_type},
                   {"start_time", p.start_time},
                   {"minutes_late", minute - start}});
  }
  return http::Response::json(out);
}

http::Response revenue_periods(http::Context& ctx) {
  const int today = guests::venue_today(ctx.db);
  // Each period runs up to today and is compared with the same span a year earlier.
  return http::Response::json({{"month", period(ctx.db, month_to_date(today))},
                               {"six_months", period(ctx.db, six_months_to_date(today))},
                               {"year", period(ctx.db, year_to_date(today))}});
}

}  // namespace quillet::insight
