/*
 * Reads and writes the venue's pulse answers; VenueDb binds :venue_id.
 */
#include "insight/pulse_store.hpp"

namespace quillet::insight {

// The LEFT JOIN keeps answers whose staff_id is null or names nobody, giving them an empty
// staff_label. Days are inclusive at both ends, and created_at then id break ties within a day.
std::vector<PulseAnswer> pulse_answers_between(store::VenueDb& db, const std::string& first,
                                               const std::string& last) {
  std::vector<PulseAnswer> out;
  for (const auto& r :
       db.query("SELECT p.id, p.staff_id, p.answer_day, p.smiley_value, p.comment, p.created_at, "
                "s.first_name "
                "FROM pulse_answers p LEFT JOIN staff s ON s.id = p.staff_id AND s.venue_id = "
                "p.venue_id "
                "WHERE p.venue_id = :venue_id AND p.answer_day >= :first AND p.answer_day <= :last "
                "ORDER BY p.answer_day DESC, p.created_at DESC, p.id",
                {{"first", first}, {"last", last}}))
    out.push_back({r.str("id"), r.opt_str("staff_id"), r.str("answer_day"),
                   r.integer("smiley_value"), r.opt_str("comment"),
                   r.opt_str("first_name").value_or(""), r.str("created_at")});
  return out;
}

// id comes from store::new_id. created_at is 20:00 UTC of the answer day rather than the current
// time, so it follows from the day alone.
void add_pulse_answer(store::VenueDb& db, const std::optional<std::string>& staff_id,
                      const std::string& day, int smiley_value,
                      const std::optional<std::string>& comment) {
  db.exec(
      "INSERT INTO pulse_answers (id, venue_id, staff_id, answer_day, smiley_value, comment, "
      "created_at) "
      "VALUES (:id, :venue_id, :staff, :day, :value, :comment, :now)",
      {{"id", store::new_id()},
       {"staff", store::opt(staff_id)},
       {"day", day},
       {"value", std::int64_t{smiley_value}},
       {"comment", store::opt(comment)},
       {"now", day + "T20:00:00Z"}});
}

}  // namespace quillet::insight
