/*
 * Counts and lists for the start page. Each function is a separate query against the venue
 * database, with no shared state. No call passes :venue_id in its parameters, so VenueDb binds it
 * and every result stays within one venue; joins also match venue_id on both sides. Days travel as
 * text and are compared as text in SQL.
 */
#include "insight/overview_store.hpp"

namespace quillet::insight {

ShiftCounts shift_counts(store::VenueDb& db, const std::string& today, const std::string& until) {
  ShiftCounts c;
  // COUNT(DISTINCT staff_id) counts a person on two of today's shifts once. COUNT yields one row
  // even over nothing, so the result is read without a check.
  c.staff_on_shift = db.query_one(
                           "SELECT COUNT(DISTINCT a.staff_id) AS n FROM shift_assignments a "
                           "JOIN shifts s ON s.id = a.shift_id AND s.venue_id = a.venue_id "
                           "WHERE a.venue_id = :venue_id AND s.shift_date = :today",
                           {{"today", today}})
                         ->integer("n");
  // A shift in [today, until] counts as open when its assignments number fewer than
  // required_count, e.g. required 3 with two assigned. A shift with status draft counts as
  // pending. Both counts come from one pass over the range.
  const auto r = db.query_one(
      "SELECT SUM(CASE WHEN (SELECT COUNT(*) FROM shift_assignments a WHERE a.venue_id = "
      "s.venue_id AND "
      "a.shift_id = s.id) < s.required_count THEN 1 ELSE 0 END) AS open_n, "
      "SUM(CASE WHEN s.status = 'draft' THEN 1 ELSE 0 END) AS draft_n "
      "FROM shifts s WHERE s.venue_id = :venue_id AND s.shift_date >= :today AND s.shift_date <= "
      ":until",
      {{"today", today}, {"until", until}});
  // SUM over no rows is NULL, so a range without shifts gives zero for both counts rather than a
  // null read.
  c.open_shifts = r->is_null("open_n") ? 0 : r->integer("open_n");
  c.pending_shifts = r->is_null("draft_n") ? 0 : r->integer("draft_n");
  return c;
}

// Leaves out inactive people and the role system; the pulse response rate divides by this count.
std::int64_t active_staff_count(store::VenueDb& db) {
  return db
      .query_one(
          "SELECT COUNT(*) AS n FROM staff WHERE venue_id = :venue_id AND is_active = 1 "
          "AND role <> 'system'")
      ->integer("n");
}

std::int64_t unread_notifications(store::VenueDb& db, const std::string& staff_id) {
  return db
      .query_one(
          "SELECT COUNT(*) AS n FROM notifications WHERE venue_id = :venue_id "
          "AND recipient_id = :staff AND is_read = 0",
          {{"staff", staff_id}})
      ->integer("n");
}

// An absence is kept when it overlaps [first, last] at all: it ends on or after first and starts
// on or before last. So 03-01..03-10 appears for 03-05..03-07. id as the last sort key fixes the
// order of equal rows.
std::vector<AbsenceLine> absences_between(store::VenueDb& db, const std::string& first,
                                          const std::string& last) {
  std::vector<AbsenceLine> out;
  for (const auto& r :
       db.query("SELECT s.display_name, a.start_date, a.end_date FROM absences a "
                "JOIN staff s ON s.id = a.staff_id AND s.venue_id = a.venue_id "
                "WHERE a.venue_id = :venue_id AND a.end_date >= :first AND a.start_date <= :last "
                "ORDER BY a.start_date, s.display_name, a.id",
                {{"first", first}, {"last", last}}))
    out.push_back({r.str("display_name"), r.str("start_date"), r.str("end_date")});
  return out;
}

// An entry is open only while clock_out is null and status is open. The LEFT JOIN keeps entries
// without a shift, whose shift_type then reads as nothing.
std::vector<OpenClockEntry> open_clock_entries(store::VenueDb& db) {
  std::vector<OpenClockEntry> out;
  for (const auto& r :
       db.query("SELECT e.id, e.clock_in, st.display_name, sh.shift_type FROM clock_entries e "
                "JOIN staff st ON st.id = e.staff_id AND st.venue_id = e.venue_id "
                "LEFT JOIN shifts sh ON sh.id = e.shift_id AND sh.venue_id = e.venue_id "
                "WHERE e.venue_id = :venue_id AND e.clock_out IS NULL AND e.status = 'open' "
                "ORDER BY e.clock_in, st.display_name, e.id"))
    out.push_back({r.str("id"), r.str("display_name"), r.str("clock_in"), r.opt_str("shift_type")});
  return out;
}

// Only confirmed shifts of the day count, with one row per assignment. A person drops out when any
// clock entry of theirs names this shift or has work_date equal to the day, so an unplanned entry
// that day also counts as clocked in.
std::vector<PlannedStart> not_clocked_in(store::VenueDb& db, const std::string& day) {
  std::vector<PlannedStart> out;
  for (const auto& r :
       db.query("SELECT st.display_name, s.shift_type, s.start_time, s.end_time FROM shifts s "
                "JOIN shift_assignments a ON a.shift_id = s.id AND a.venue_id = s.venue_id "
                "JOIN staff st ON st.id = a.staff_id AND st.venue_id = s.venue_id "
                "WHERE s.venue_id = :venue_id AND s.shift_date = :day AND s.status = 'confirmed' "
                "AND NOT EXISTS ("
                "SELECT 1 FROM clock_entries e WHERE e.venue_id = s.venue_id AND e.staff_id = "
                "a.staff_id "
                "AND (e.shift_id = s.id OR e.work_date = :day)) "
                "ORDER BY s.start_time, st.display_name",
                {{"day", day}}))
    out.push_back(
        {r.str("display_name"), r.str("shift_type"), r.str("start_time"), r.str("end_time")});
  return out;
}

}  // namespace quillet::insight
