/*
 * Stores shifts and their ordered staff assignments for one venue. Every statement filters on
 * :venue_id, which is never passed in the params, so db_ must bind it. Reads build Shift values
 * with shift_of and attach assignees in seq order. update guards writes with the version column,
 * and changed_since_publish is raised only on confirmed shifts. mark_published snapshots the
 * current assignments into shift_published_staff.
 */
#include "team/shift_store.hpp"

#include <stdexcept>
#include <unordered_map>

namespace quillet::team {
namespace {

// The trailing "FROM shifts " space lets each caller append its WHERE clause directly.
constexpr const char* kShiftColumns =
    "SELECT id, shift_date, start_time, end_time, shift_type, status, required_count, "
    "break_minutes, version, changed_since_publish, notes FROM shifts ";

// A draft has no published state to differ from.
constexpr const char* kMarkIfPublished =
    "CASE WHEN status = 'confirmed' THEN 1 ELSE changed_since_publish END";

Shift shift_of(const store::Row& r) {
  Shift s;
  s.id = r.str("id");
  s.shift_date = r.str("shift_date");
  s.start_time = r.str("start_time");
  s.end_time = r.str("end_time");
  s.shift_type = r.str("shift_type");
  s.status = r.str("status");
  s.required_count = r.integer("required_count");
  s.break_minutes = r.integer("break_minutes");
  s.version = r.integer("version");
  s.changed_since_publish = r.boolean("changed_since_publish");
  s.notes = r.opt_str("notes");
  return s;
}

// The field order must match AssignedStaff's member order, since this is aggregate initialization.
AssignedStaff assigned_of(const store::Row& r) {
  return {r.str("staff_id"), r.str("display_name"), r.str("first_name"), r.str("last_name")};
}

}  // namespace

std::vector<Shift> ShiftStore::in_range(const std::string& first_day, const std::string& last_day,
                                        const std::optional<std::string>& staff_id,
                                        bool published_only) {
  std::string sql = std::string(kShiftColumns) +
                    "WHERE venue_id = :venue_id AND shift_date >= :first AND shift_date <= :last ";
  store::Params p{{"first", first_day}, {"last", last_day}};
  if (staff_id) {
    // The staff filter only selects which shifts are returned; attach_assignments still lists
    // every assignee of those shifts.
    sql += "AND id IN (SELECT shift_id FROM shift_assignments WHERE venue_id = :venue_id AND staff_id = :staff) ";
    p.add("staff", *staff_id);
  }
  if (published_only) sql += "AND status = 'confirmed' ";
  sql += "ORDER BY shift_date, start_time, id";
  std::vector<Shift> shifts;
  for (const auto& r : db_.query(sql, p)) shifts.push_back(shift_of(r));
  // The assignments are loaded for the same day range, so a shift's assignees come back complete.
  attach_assignments(shifts, first_day, last_day);
  return shifts;
}

void ShiftStore::attach_assignments(std::vector<Shift>& shifts, const std::string& first_day,
                                    const std::string& last_day) {
  // An empty vector returns before any query is made.
  if (shifts.empty()) return;
  std::unordered_map<std::string, Shift*> by_id;
  // by_id holds pointers into `shifts`, so the vector must not grow while the map is in use.
  for (auto& s : shifts) by_id.emplace(s.id, &s);
  const auto rows = db_.query(
      // Driven from the days' shifts: the range decides the cost, not the venue's history.
      "SELECT a.shift_id, a.staff_id, st.display_name, st.first_name, st.last_name "
      "FROM shifts sh "
      "JOIN shift_assignments a ON a.shift_id = sh.id "
      "JOIN staff st ON st.id = a.staff_id AND st.venue_id = sh.venue_id "
      "WHERE sh.venue_id = :venue_id AND sh.shift_date >= :first AND sh.shift_date <= :last "
      "ORDER BY a.shift_id, a.seq",
      {{"first", first_day}, {"last", last_day}});
  // Assignment rows for shifts outside the vector, such as those dropped by the staff or published
  // filter, find no entry and are ignored. ORDER BY seq keeps each shift's assignees in assignment
  // order.
  for (const auto& r : rows) {
    auto it = by_id.find(r.str("shift_id"));
    if (it != by_id.end()) it->second->assigned.push_back(assigned_of(r));
  }
}

// Takes two queries: the shift row, then its assignees joined to staff, each only within the
// venue.
std::optional<Shift> ShiftStore::find(const std::string& id) {
  auto row = db_.query_one(std::string(kShiftColumns) + "WHERE venue_id = :venue_id AND id = :id",
                           {{"id", id}});
  if (!row) return std::nullopt;
  Shift s = shift_of(*row);
  for (const auto& r : db_.query("SELECT a.staff_id, st.display_name, st.first_name, st.last_name "
                                 "FROM shift_assignments a JOIN staff st ON st.id = a.staff_id "
                                 "AND st.venue_id = a.venue_id "
                                 "WHERE a.venue_id = :venue_id AND a.shift_id = :id ORDER BY a.seq",
                                 {{"id", id}})) {
    s.assigned.push_back(assigned_of(r));
  }
  return s;
}

// Returns the id of the shift stored with this request key, or nullopt when none was.
std::optional<std::string> ShiftStore::id_for_request_key(const std::string& request_key) {
  auto row = db_.query_one("SELECT id FROM shifts WHERE venue_id = :venue_id AND request_key = :k",
                           {{"k", request_key}});
  if (!row) return std::nullopt;
  return row->str("id");
}

// A new shift starts at version 1 and with changed_since_publish left to the column default.
// Missing notes and request keys are stored as NULL through store::opt.
void ShiftStore::insert(const Shift& s, const std::optional<std::string>& request_key,
                        const std::string& created_by) {
  const std::string now = store::now_instant();
  db_.exec(
      "INSERT INTO shifts (id, venue_id, shift_date, start_time, end_time, shift_type, "
      "required_count, break_minutes, notes, status, version, request_key, created_by, "
      "created_at, updated_at) "
      "VALUES (:id, :venue_id, :day, :start, :end, :type, :required, :break, :notes, :status, 1, "
      ":key, :by, :created, :updated)",
      {{"id", s.id},
       {"day", s.shift_date},
       {"start", s.start_time},
       {"end", s.end_time},
       {"type", s.shift_type},
       {"required", s.required_count},
       {"break", s.break_minutes},
       {"notes", store::opt(s.notes)},
       {"status", s.status},
       {"key", store::opt(request_key)},
       {"by", created_by},
       {"created", now},
       {"updated", now}});
}

// Only the fields set in `c` are written, and every call bumps the version. If the caller expects
// version 3 but another write made it 4, no row matches and find then tells stale (row exists)
// from missing.
UpdateResult ShiftStore::update(const std::string& id, std::int64_t expected_version,
                                const ShiftChanges& c, bool changes_plan) {
  std::string set = "version = version + 1, updated_at = :now";
  store::Params p{{"id", id}, {"expected", expected_version}, {"now", store::now_instant()}};
  auto add = [&](const char* column, const char* name, store::Value v) {
    set += std::string(", ") + column + " = :" + name;
    p.add(name, std::move(v));
  };
  if (c.shift_date) add("shift_date", "day", *c.shift_date);
  if (c.start_time) add("start_time", "start", *c.start_time);
  if (c.end_time) add("end_time", "end", *c.end_time);
  if (c.notes) {
    // An empty notes string clears the column to NULL instead of storing "".
    add("notes", "notes", c.notes->empty() ? store::Value{} : store::Value{*c.notes});
  }
  if (c.break_minutes) add("break_minutes", "break", *c.break_minutes);
  if (c.required_count) add("required_count", "required", *c.required_count);
  if (c.shift_type) add("shift_type", "type", *c.shift_type);
  // A confirmed shift is flagged as changed; a draft keeps its current flag value.
  if (changes_plan) set += ", changed_since_publish = " + std::string(kMarkIfPublished);
  const std::int64_t n =
      db_.exec("UPDATE shifts SET " + set +
                   " WHERE venue_id = :venue_id AND id = :id AND version = :expected",
               p);
  if (n == 1) return UpdateResult::updated;
  return find(id) ? UpdateResult::stale : UpdateResult::missing;
}

bool ShiftStore::remove(const std::string& id) {
  return db_.exec("DELETE FROM shifts WHERE venue_id = :venue_id AND id = :id", {{"id", id}}) == 1;
}

// Writes the row without changing any value, returning whether the shift exists; as an UPDATE, it
// is a write on that row.
bool ShiftStore::lock(const std::string& id) {
  return db_.exec("UPDATE shifts SET version = version WHERE venue_id = :venue_id AND id = :id",
                  {{"id", id}}) == 1;
}

// Like the plan-changing path of update, but without a version bump, so holders of the current
// version can still update.
bool ShiftStore::mark_changed(const std::string& id) {
  return db_.exec("UPDATE shifts SET changed_since_publish = " + std::string(kMarkIfPublished) +
                      ", updated_at = :now WHERE venue_id = :venue_id AND id = :id",
                  {{"id", id}, {"now", store::now_instant()}}) == 1;
}

// Sets the status first, then replaces the snapshot: the old published staff are deleted and the
// current assignments copied in, so republishing always reflects the present roster.
void ShiftStore::mark_published(const std::string& id) {
  db_.exec(
      "UPDATE shifts SET status = 'confirmed', changed_since_publish = 0, updated_at = :now "
      "WHERE venue_id = :venue_id AND id = :id",
      {{"id", id}, {"now", store::now_instant()}});
  db_.exec("DELETE FROM shift_published_staff WHERE venue_id = :venue_id AND shift_id = :id",
           {{"id", id}});
  db_.exec(
      "INSERT INTO shift_published_staff (shift_id, staff_id, venue_id) "
      "SELECT shift_id, staff_id, venue_id FROM shift_assignments "
      "WHERE venue_id = :venue_id AND shift_id = :id",
      {{"id", id}});
}

// Returned in staff_id order, not in assignment order.
std::vector<std::string> ShiftStore::published_staff(const std::string& id) {
  std::vector<std::string> out;
  for (const auto& r : db_.query(
           "SELECT staff_id FROM shift_published_staff "
           "WHERE venue_id = :venue_id AND shift_id = :id ORDER BY staff_id",
           {{"id", id}})) {
    out.push_back(r.str("staff_id"));
  }
  return out;
}

bool ShiftStore::is_assigned(const std::string& shift_id, const std::string& staff_id) {
  return db_
      .query_one(
          "SELECT 1 AS x FROM shift_assignments "
          "WHERE venue_id = :venue_id AND shift_id = :shift AND staff_id = :staff",
          {{"shift", shift_id}, {"staff", staff_id}})
      .has_value();
}

// The new seq is one past the shift's highest, or 1 for the first assignee. MAX without GROUP BY
// always yields one row, so the insert happens even when the shift has no assignments yet. This
// method does not check for an existing assignment; is_assigned does that.
void ShiftStore::assign(const std::string& shift_id, const std::string& staff_id) {
  db_.exec(
      "INSERT INTO shift_assignments (shift_id, staff_id, venue_id, seq, assigned_at) "
      "SELECT :shift, :staff, :venue_id, COALESCE(MAX(seq), 0) + 1, :now "
      "FROM shift_assignments WHERE shift_id = :shift2",
      {{"shift", shift_id},
       {"staff", staff_id},
       {"now", store::now_instant()},
       {"shift2", shift_id}});
}

// Gives true only when exactly one assignment row was deleted, so a staff member who was never
// assigned yields false.
bool ShiftStore::unassign(const std::string& shift_id, const std::string& staff_id) {
  return db_.exec(
             "DELETE FROM shift_assignments "
             "WHERE venue_id = :venue_id AND shift_id = :shift AND staff_id = :staff",
             {{"shift", shift_id}, {"staff", staff_id}}) == 1;
}

}  // namespace quillet::team
