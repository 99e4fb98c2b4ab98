/*
 * Reads and writes the venue's weekly opening times and its single-day overrides, and combines
 * both into the plan of one day. None of the parameter lists here set :venue_id, although every
 * statement filters on it. plan_day takes the week and the override as arguments, so a caller can
 * plan many days from one read; plan fetches both itself for a single day.
 */
#include "guests/open_times_store.hpp"

#include "common/civil_time.hpp"

namespace quillet::guests {

// Collects the openings of the day's weekday, takes "ruhetag" or "open" from whether any exist,
// then lets an override replace status and note. Example: a Monday with 17:00–23:00 and a
// "gesperrt" override gives status "gesperrt" and no openings; an "open" override on a weekday
// without times gives "open" with no openings, which is_open reports as closed.
DayPlan plan_day(int day, const std::vector<OpenTime>& week,
                 const std::optional<DayOverride>& override_for_day) {
  DayPlan plan;
  std::vector<Opening> openings;
  for (const auto& t : week) {
    if (t.weekday != common::weekday(day)) continue;
    const auto opens = common::parse_time(t.opens);
    const auto closes = common::parse_time(t.closes);
    // A row whose times fail to parse is dropped rather than failing the whole day.
    if (opens && closes) openings.push_back(opening_of(*opens, *closes));
  }
  plan.status = openings.empty() ? "ruhetag" : "open";
  if (override_for_day) {
    plan.status = override_for_day->status;
    plan.note = override_for_day->note;
  }
  // Openings survive only when the final status is "open", so an override other than "open"
  // empties them.
  if (plan.status == "open") plan.openings = std::move(openings);
  return plan;
}

std::vector<OpenTime> OpenTimesStore::week() {
  std::vector<OpenTime> out;
  // Sorted by weekday and then by opening time.
  for (const auto& r : db_.query("SELECT weekday, opens, closes FROM res_open_times "
                                 "WHERE venue_id = :venue_id ORDER BY weekday, opens"))
    out.push_back({static_cast<int>(r.integer("weekday")), r.str("opens"), r.str("closes")});
  return out;
}

void OpenTimesStore::replace_week(const std::vector<OpenTime>& times) {
  // Delete and inserts run inside one transaction, so the stored week is replaced as a unit.
  db_.transaction([&] {
    db_.exec("DELETE FROM res_open_times WHERE venue_id = :venue_id");
    for (const auto& t : times)
      db_.exec("INSERT INTO res_open_times (venue_id, weekday, opens, closes) "
               "VALUES (:venue_id, :weekday, :opens, :closes)",
               {{"weekday", std::int64_t{t.weekday}}, {"opens", t.opens}, {"closes", t.closes}});
  });
}

// Days are compared as text, which follows date order because JJJJ-MM-TT days have a fixed width.
std::vector<DayOverride> OpenTimesStore::overrides(const std::string& first, const std::string& last) {
  std::vector<DayOverride> out;
  for (const auto& r : db_.query("SELECT day, status, note FROM res_day_overrides "
                                 "WHERE venue_id = :venue_id AND day >= :first AND day <= :last "
                                 "ORDER BY day",
                                 {{"first", first}, {"last", last}}))
    out.push_back({r.str("day"), r.str("status"), r.opt_str("note")});
  return out;
}

void OpenTimesStore::set_override(const DayOverride& o, const std::string& actor_id) {
  // The conflict clause on (venue_id, day) keeps at most one override per day; a repeated set
  // replaces status, note, author and time.
  db_.exec("INSERT INTO res_day_overrides (venue_id, day, status, note, updated_by, updated_at) "
           "VALUES (:venue_id, :day, :status, :note, :by, :now) "
           "ON CONFLICT (venue_id, day) DO UPDATE SET status = excluded.status, "
           "note = excluded.note, updated_by = excluded.updated_by, updated_at = excluded.updated_at",
           {{"day", o.day},
            {"status", o.status},
            {"note", store::opt(o.note)},
            {"by", actor_id},
            {"now", store::now_instant()}});
}

// True only when exactly one row was deleted; false when the day had no override.
bool OpenTimesStore::remove_override(const std::string& day) {
  return db_.exec("DELETE FROM res_day_overrides WHERE venue_id = :venue_id AND day = :day",
                  {{"day", day}}) == 1;
}

// A one-day range [d, d] yields at most the day's single override, and the whole week is read
// because plan_day filters by weekday itself.
DayPlan OpenTimesStore::plan(int day) {
  const std::string d = common::format_day(day);
  const auto found = overrides(d, d);
  return plan_day(day, week(), found.empty() ? std::nullopt : std::optional(found.front()));
}

}  // namespace quillet::guests
