/*
 * Stores and lists weekly reports, and totals the planned labour cost of a day range from shifts,
 * assignments and hourly rates.
 */
#include "insight/report_store.hpp"

#include "common/civil_time.hpp"

namespace quillet::insight {

std::vector<WeeklyReport> weekly_reports(store::VenueDb& db, std::size_t limit) {
  std::vector<WeeklyReport> out;
  for (const auto& r : db.query("SELECT id, week_start, week_end, week_number, summary_line, "
                                "is_read FROM weekly_reports "
                                "WHERE venue_id = :venue_id ORDER BY week_start DESC LIMIT :limit",
                                {{"limit", static_cast<std::int64_t>(limit)}}))
    out.push_back({r.str("id"), r.str("week_start"), r.str("week_end"), r.integer("week_number"),
                   r.str("summary_line"), r.boolean("is_read")});
  return out;
}

// Every new report starts unread. The conflict clause on (venue_id, week_start) turns a second
// write for the same week into nothing, which keeps the first summary.
void add_weekly_report(store::VenueDb& db, const WeeklyReport& r) {
  db.exec(
      "INSERT INTO weekly_reports (id, venue_id, week_start, week_end, week_number, summary_line, "
      "is_read, "
      "created_at) VALUES (:id, :venue_id, :start, :end, :number, :line, 0, :now) "
      "ON CONFLICT (venue_id, week_start) DO NOTHING",
      {{"id", r.id},
       {"start", r.week_start},
       {"end", r.week_end},
       {"number", r.week_number},
       {"line", r.summary_line},
       {"now", store::now_instant()}});
}

std::int64_t planned_labor_cents(store::VenueDb& db, const std::string& first,
                                 const std::string& last) {
  std::int64_t total = 0;
  for (const auto& r : db.query(
           "SELECT s.start_time, s.end_time, s.break_minutes, st.hourly_rate_cents FROM shifts s "
           "JOIN shift_assignments a ON a.shift_id = s.id AND a.venue_id = s.venue_id "
           "JOIN staff st ON st.id = a.staff_id AND st.venue_id = s.venue_id "
           "WHERE s.venue_id = :venue_id AND s.shift_date >= :first AND s.shift_date <= :last "
           "AND st.hourly_rate_cents IS NOT NULL",
           {{"first", first}, {"last", last}})) {
    const int start = common::parse_time(r.str("start_time")).value_or(0);
    const int end = common::parse_time(r.str("end_time")).value_or(0);
    // Times are minutes of the day, and an unparseable one reads as 00:00. An end not after the
    // start wraps past midnight: 22:00 to 02:00 is 1320 to 120, giving 120 + 1440 − 1320 = 240, or
    // 210 after a 30-minute break. At 1500 cents an hour that adds 210 × 1500 / 60 = 5250.
    // Division truncates per row, and non-positive minutes add nothing.
    const std::int64_t minutes =
        (end > start ? end - start : end + 1440 - start) - r.integer("break_minutes");
    if (minutes > 0) total += minutes * r.integer("hourly_rate_cents") / 60;
  }
  return total;
}

}  // namespace quillet::insight
