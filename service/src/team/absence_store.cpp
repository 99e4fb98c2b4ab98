/*
 * Reads and writes the absences table of one venue through VenueDb, which binds :venue_id itself,
 * and holds the fixed set of absence type words with their display labels.
 */
#include "team/absence_store.hpp"

#include "team/health_data.hpp"

namespace quillet::team {

std::vector<Absence> absences_between(store::VenueDb& db, const std::string& first_day,
                                      const std::string& last_day,
                                      const std::optional<std::string>& staff_id) {
  // Overlap test: an absence from 2027-03-30 to 2027-04-02 is returned for first 2027-04-01 and
  // last 2027-04-30, since it starts before the last day and ends after the first. The join also
  // requires the staff row to belong to the same venue.
  std::string sql =
      "SELECT a.id, a.staff_id, st.display_name, a.absence_type, a.start_date, a.end_date, a.notes, a.status, a.is_paid "
      "FROM absences a JOIN staff st ON st.id = a.staff_id AND st.venue_id = a.venue_id "
      "WHERE a.venue_id = :venue_id AND a.start_date <= :last AND a.end_date >= :first ";
  store::Params p{{"first", first_day}, {"last", last_day}};
  if (staff_id) {
    // Each fragment ends in a space, so the optional filter and ORDER BY join without running
    // together; a.id breaks ties for a stable order.
    sql += "AND a.staff_id = :staff ";
    p.add("staff", *staff_id);
  }
  sql += "ORDER BY a.start_date, st.display_name, a.id";
  std::vector<Absence> out;
  for (const auto& r : db.query(sql, p)) {
    out.push_back({r.str("id"), r.str("staff_id"), r.str("display_name"), r.str("absence_type"),
                   r.str("start_date"), r.str("end_date"), r.opt_str("notes"), r.str("status"),
                   r.boolean("is_paid")});
  }
  return out;
}

void insert_absence(store::VenueDb& db, const Absence& a) {
  // is_paid is stored as 0 or 1, and missing notes as the NULL alternative; venue_id is supplied
  // by the store.
  db.exec(
      "INSERT INTO absences (id, venue_id, staff_id, absence_type, start_date, end_date, notes, "
      "status, is_paid, created_at) VALUES (:id, :venue_id, :staff, :type, :first, :last, :notes, "
      ":status, :paid, :created)",
      {{"id", a.id},
       {"staff", a.staff_id},
       {"type", a.absence_type},
       {"first", a.start_date},
       {"last", a.end_date},
       {"notes", store::opt(a.notes)},
       {"status", a.status},
       {"paid", std::int64_t(a.is_paid ? 1 : 0)},
       {"created", store::now_instant()}});
}

bool is_absence_type(const std::string& type) {
  for (const char* known : {"urlaub", "krank", "unbezahlt", "sonderurlaub", "sonstiges"})
    if (type == known) return true;
  return false;
}

std::string absence_label(const std::string& absence_type) {
  if (absence_type == "urlaub") return "Urlaub";
  if (absence_type == "krank") return "Krank";
  if (absence_type == kUndisclosedAbsence) return "Abwesend";
  return absence_type;
}

}  // namespace quillet::team
