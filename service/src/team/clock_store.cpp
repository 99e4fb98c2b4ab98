/*
 * Stores and loads clock entries, correction requests and audit rows through the venue database
 * with SQL. Entry reads append a WHERE clause to one shared SELECT that joins the staff member,
 * left-joins the planned shift and computes whether a pending correction exists, and entry_of maps
 * each row to a ClockEntry; correction reads work the same way with their own SELECT and
 * correction_of. Writes stamp times from store::now_instant, and insert_correction announces a
 * request to management only when its row was actually inserted, inside the same transaction.
 */
#include "team/clock_store.hpp"

#include "team/team_notifications.hpp"

namespace quillet::team {
namespace {

// Ends with a space after the last join so callers append a clause starting with WHERE. The staff
// join is inner, so an entry whose person is not in the entry's venue does not come back; the
// shift join is outer, leaving shift columns null for unplanned entries. correction_pending is 1
// when any pending request for the entry exists.
constexpr const char* kEntrySelect =
    "SELECT e.id, e.staff_id, st.display_name, st.first_name, st.last_name, e.shift_id, "
    "e.work_date, e.clock_in, e.clock_out, e.break_minutes, e.status, e.is_auto_clock_in, "
    "e.notes, s.shift_type, s.shift_date, s.start_time AS planned_start, "
    "s.end_time AS planned_end, "
    "CASE WHEN EXISTS (SELECT 1 FROM clock_corrections c WHERE c.venue_id = e.venue_id "
    "AND c.entry_id = e.id AND c.status = 'pending') THEN 1 ELSE 0 END AS correction_pending "
    "FROM clock_entries e "
    "JOIN staff st ON st.id = e.staff_id AND st.venue_id = e.venue_id "
    "LEFT JOIN shifts s ON s.id = e.shift_id ";

// Column names follow the SELECT's aliases, such as planned_start and planned_end for the shift's
// times; columns that may be null are read as optionals.
ClockEntry entry_of(const store::Row& r) {
  ClockEntry e;
  e.id = r.str("id");
  e.staff_id = r.str("staff_id");
  e.staff_display_name = r.str("display_name");
  e.staff_first_name = r.str("first_name");
  e.staff_last_name = r.str("last_name");
  e.shift_id = r.opt_str("shift_id");
  e.work_date = r.str("work_date");
  e.clock_in = r.str("clock_in");
  e.clock_out = r.opt_str("clock_out");
  e.break_minutes = r.integer("break_minutes");
  e.status = r.str("status");
  e.is_auto_clock_in = r.boolean("is_auto_clock_in");
  e.notes = r.opt_str("notes");
  e.correction_pending = r.boolean("correction_pending");
  e.shift_type = r.opt_str("shift_type");
  e.shift_date = r.opt_str("shift_date");
  e.planned_start = r.opt_str("planned_start");
  e.planned_end = r.opt_str("planned_end");
  return e;
}

// where is appended verbatim to kEntrySelect, so it must begin with WHERE and carry its own ORDER
// BY.
std::vector<ClockEntry> entries(store::VenueDb& db, const std::string& where, store::Params p) {
  std::vector<ClockEntry> out;
  for (const auto& r : db.query(std::string(kEntrySelect) + where, std::move(p))) {
    out.push_back(entry_of(r));
  }
  return out;
}

// The requester is left-joined, so requests without requested_by, like automatic ones, still load,
// with no requester name.
constexpr const char* kCorrectionSelect =
    "SELECT c.id, c.entry_id, e.staff_id, st.display_name AS staff_name, c.before_clock_in, "
    "c.before_clock_out, c.after_clock_in, c.after_clock_out, c.reason, c.is_automatic, "
    "c.requested_by, rb.display_name AS requested_by_name, c.status, c.created_at "
    "FROM clock_corrections c "
    "JOIN clock_entries e ON e.id = c.entry_id "
    "JOIN staff st ON st.id = e.staff_id "
    "LEFT JOIN staff rb ON rb.id = c.requested_by ";

Correction correction_of(const store::Row& r) {
  Correction c;
  c.id = r.str("id");
  c.entry_id = r.str("entry_id");
  c.staff_id = r.str("staff_id");
  c.staff_name = r.str("staff_name");
  c.before_clock_in = r.opt_str("before_clock_in");
  c.before_clock_out = r.opt_str("before_clock_out");
  c.after_clock_in = r.str("after_clock_in");
  c.after_clock_out = r.opt_str("after_clock_out");
  c.reason = r.str("reason");
  c.is_automatic = r.boolean("is_automatic");
  c.requested_by = r.opt_str("requested_by");
  c.requested_by_name = r.opt_str("requested_by_name");
  c.status = r.str("status");
  c.created_at = r.str("created_at");
  return c;
}

}  // namespace

std::optional<ClockEntry> find_entry(store::VenueDb& db, const std::string& id) {
  // Looks up within the caller's venue; an unknown id gives nothing.
  auto found = entries(db, "WHERE e.venue_id = :venue_id AND e.id = :id", {{"id", id}});
  if (found.empty()) return std::nullopt;
  return found.front();
}

// Ordered by work day, clock-in and id, so entries of the same day and time keep a stable order.
std::vector<ClockEntry> entries_with_status(store::VenueDb& db, const std::string& status) {
  return entries(db,
                 "WHERE e.venue_id = :venue_id AND e.status = :status "
                 "ORDER BY e.work_date, e.clock_in, e.id",
                 {{"status", status}});
}

std::vector<ClockEntry> entries_between(store::VenueDb& db, const std::string& first_day,
                                        const std::string& last_day,
                                        const std::optional<std::string>& staff_id) {
  std::string where =
      "WHERE e.venue_id = :venue_id AND e.work_date >= :first AND e.work_date <= :last ";
  store::Params p{{"first", first_day}, {"last", last_day}};
  // Without a staff_id every person in the venue is listed.
  if (staff_id) {
    where += "AND e.staff_id = :staff ";
    p.add("staff", *staff_id);
  }
  return entries(db, where + "ORDER BY e.clock_in DESC, e.id", std::move(p));
}

std::vector<ClockEntry> entries_for_plan(store::VenueDb& db, const std::string& first_day,
                                         const std::string& last_day) {
  // Two parts, each led by an index: with one OR the database walked every
  // entry of the venue, a cost that grew with its history.
  std::vector<ClockEntry> out;
  // The first half takes entries linked to shifts dated in the range, whatever their work_date;
  // the second takes unplanned entries by work_date. The halves cannot overlap, since shift_id is
  // set in one and null in the other, so UNION ALL adds no duplicates; the second half binds the
  // same days under its own names.
  const std::string sql =
      std::string("SELECT * FROM (") + kEntrySelect +
      "WHERE e.venue_id = :venue_id AND e.shift_id IN (SELECT id FROM shifts "
      "WHERE venue_id = :venue_id AND shift_date >= :first AND shift_date <= :last) "
      "UNION ALL " +
      kEntrySelect +
      "WHERE e.venue_id = :venue_id AND e.shift_id IS NULL "
      "AND e.work_date >= :first2 AND e.work_date <= :last2) AS u "
      "ORDER BY u.clock_in, u.id";
  // The union is sorted as a whole by clock-in, then id.
  for (const auto& r : db.query(sql, {{"first", first_day}, {"last", last_day}, {"first2", first_day},
                                      {"last2", last_day}})) {
    out.push_back(entry_of(r));
  }
  return out;
}

std::vector<ClockEntry> open_planned_entries_without_auto_close(store::VenueDb& db) {
  // Any automatic request, decided or pending, excludes the entry, so after one automatic request
  // the sweep never raises another for that entry, even when it was rejected.
  return entries(db,
                 "WHERE e.venue_id = :venue_id AND e.status = 'open' AND e.clock_out IS NULL "
                 "AND e.shift_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM clock_corrections a "
                 "WHERE a.entry_id = e.id AND a.is_automatic = 1)",
                 {});
}

void insert_entry(store::VenueDb& db, const ClockEntry& e) {
  // created_at and updated_at get the same instant.
  const std::string now = store::now_instant();
  db.exec(
      "INSERT INTO clock_entries (id, venue_id, staff_id, shift_id, work_date, clock_in, "
      "clock_out, break_minutes, status, is_auto_clock_in, notes, created_at, updated_at) "
      "VALUES (:id, :venue_id, :staff, :shift, :day, :in, :out, :break, :status, :auto, :notes, "
      ":created, :updated)",
      {{"id", e.id},
       {"staff", e.staff_id},
       {"shift", store::opt(e.shift_id)},
       {"day", e.work_date},
       {"in", e.clock_in},
       {"out", store::opt(e.clock_out)},
       {"break", e.break_minutes},
       {"status", e.status},
       {"auto", std::int64_t{e.is_auto_clock_in ? 1 : 0}},
       {"notes", store::opt(e.notes)},
       {"created", now},
       {"updated", now}});
}

void set_entry_times(store::VenueDb& db, const std::string& id, const std::string& clock_in,
                     const std::optional<std::string>& clock_out, const std::string& work_date,
                     const std::string& status, const std::string& changed_by) {
  // A time change also stamps reviewed_by and reviewed_at with the changer and now.
  const std::string now = store::now_instant();
  db.exec(
      "UPDATE clock_entries SET clock_in = :in, clock_out = :out, work_date = :day, "
      "status = :status, reviewed_by = :by, reviewed_at = :at, updated_at = :updated "
      "WHERE venue_id = :venue_id AND id = :id",
      {{"id", id},
       {"in", clock_in},
       {"out", store::opt(clock_out)},
       {"day", work_date},
       {"status", status},
       {"by", changed_by},
       {"at", now},
       {"updated", now}});
}

// Records status, reviewer, time and reason together; the clock times stay untouched.
void set_entry_review(store::VenueDb& db, const std::string& id, const std::string& status,
                      const std::string& reviewed_by, const std::optional<std::string>& reason) {
  const std::string now = store::now_instant();
  db.exec(
      "UPDATE clock_entries SET status = :status, reviewed_by = :by, reviewed_at = :at, "
      "review_reason = :reason, updated_at = :updated WHERE venue_id = :venue_id AND id = :id",
      {{"id", id},
       {"status", status},
       {"by", reviewed_by},
       {"at", now},
       {"reason", store::opt(reason)},
       {"updated", now}});
}

// Each audit row gets a fresh id and the current instant; changed_by may be absent.
void record_audit(store::VenueDb& db, const AuditRecord& a) {
  db.exec(
      "INSERT INTO clock_audit (id, venue_id, entry_id, action, changed_by, changed_at, "
      "before_status, after_status, before_clock_in, before_clock_out, after_clock_in, "
      "after_clock_out, reason) VALUES (:id, :venue_id, :entry, :action, :by, :at, :bs, :astat, "
      ":bi, :bo, :ai, :ao, :reason)",
      {{"id", store::new_id()},
       {"entry", a.entry_id},
       {"action", a.action},
       {"by", store::opt(a.changed_by)},
       {"at", store::now_instant()},
       {"bs", a.before_status},
       {"astat", a.after_status},
       {"bi", store::opt(a.before_clock_in)},
       {"bo", store::opt(a.before_clock_out)},
       {"ai", store::opt(a.after_clock_in)},
       {"ao", store::opt(a.after_clock_out)},
       {"reason", store::opt(a.reason)}});
}

// Oldest request first; ties fall back to the entry's clock-in, then the request id.
std::vector<Correction> pending_corrections(store::VenueDb& db) {
  std::vector<Correction> out;
  for (const auto& r : db.query(std::string(kCorrectionSelect) +
                                "WHERE c.venue_id = :venue_id AND c.status = 'pending' "
                                "ORDER BY c.created_at, e.clock_in, c.id")) {
    out.push_back(correction_of(r));
  }
  return out;
}

// Scoped to the venue; an unknown id gives nothing.
std::optional<Correction> find_correction(store::VenueDb& db, const std::string& id) {
  auto row = db.query_one(
      std::string(kCorrectionSelect) + "WHERE c.venue_id = :venue_id AND c.id = :id", {{"id", id}});
  if (!row) return std::nullopt;
  return correction_of(*row);
}

void insert_correction(store::VenueDb& db, const Correction& c) {
  // The insert and the announcement share one transaction. ON CONFLICT DO NOTHING leaves the count
  // at 0 when the row conflicts with an existing one, so only a stored request is announced.
  db.transaction([&] {
    const std::int64_t inserted = db.exec(
        "INSERT INTO clock_corrections (id, venue_id, entry_id, before_clock_in, before_clock_out, "
        "after_clock_in, after_clock_out, reason, is_automatic, requested_by, status, created_at) "
        "VALUES (:id, :venue_id, :entry, :bi, :bo, :ai, :ao, :reason, :auto, :by, :status, :created) "
        "ON CONFLICT DO NOTHING",
        {{"id", c.id},
         {"entry", c.entry_id},
         {"bi", store::opt(c.before_clock_in)},
         {"bo", store::opt(c.before_clock_out)},
         {"ai", c.after_clock_in},
         {"ao", store::opt(c.after_clock_out)},
         {"reason", c.reason},
         {"auto", std::int64_t{c.is_automatic ? 1 : 0}},
         {"by", store::opt(c.requested_by)},
         {"status", c.status},
         {"created", c.created_at}});
    if (inserted == 1) announce_correction_request(db, c);
  });
}

bool close_correction(store::VenueDb& db, const std::string& id, const std::string& status,
                      const std::string& decided_by, const std::optional<std::string>& reason) {
  // Only a still-pending request changes, so when two managers decide the same one, the second
  // update touches no row and gets false.
  return db.exec(
             "UPDATE clock_corrections SET status = :status, decided_by = :by, decided_at = :at, "
             "decision_reason = :reason WHERE venue_id = :venue_id AND id = :id "
             "AND status = 'pending'",
             {{"id", id},
              {"status", status},
              {"by", decided_by},
              {"at", store::now_instant()},
              {"reason", store::opt(reason)}}) == 1;
}

void reject_pending_corrections_of(store::VenueDb& db, const std::string& entry_id,
                                   const std::string& decided_by, const std::string& reason) {
  // Rejects every pending request of the entry at once with the same decider and reason; how many
  // were rejected is not returned.
  db.exec(
      "UPDATE clock_corrections SET status = 'rejected', decided_by = :by, decided_at = :at, "
      "decision_reason = :reason WHERE venue_id = :venue_id AND entry_id = :entry "
      "AND status = 'pending'",
      {{"entry", entry_id}, {"by", decided_by}, {"at", store::now_instant()}, {"reason", reason}});
}

}  // namespace quillet::team
