/*
 * Maps reservations and their events to and from the reservations and reservation_events tables of
 * one venue. Rows are read through one shared column list into a Reservation by reservation_of and
 * written from the parameters built by fields_of, which also derives the stored day, end minute
 * and guest key. insert and update therefore keep those derived columns in step with start,
 * duration, phone and email. Beyond plain lookups the store answers which tables are held during a
 * time window and how many confirmed visits a guest had before a given minute.
 */
#include "guests/reservation_store.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "common/civil_time.hpp"

namespace quillet::guests {
namespace {

// Ends in a space so that a WHERE clause can be appended directly.
constexpr const char* kColumns =
    "SELECT id, start_min, duration_minutes, party_size, status, source, area_id, table_id, "
    "guest_salutation, guest_first_name, guest_last_name, guest_phone, guest_email, guest_tags, "
    "email_opt_in, notes, decline_reason, created_at, updated_at FROM reservations ";

// Parses without throwing, so malformed text or a non-array yields no tags, and non-string entries
// are skipped.
std::vector<std::string> tags_of(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  std::vector<std::string> out;
  if (!j.is_array()) return out;
  for (const auto& t : j)
    if (t.is_string()) out.push_back(t.get<std::string>());
  return out;
}

Reservation reservation_of(const store::Row& r) {
  Reservation x;
  x.id = r.str("id");
  x.start = r.integer("start_min");
  x.duration_minutes = r.integer("duration_minutes");
  x.party_size = r.integer("party_size");
  x.status = r.str("status");
  x.source = r.str("source");
  x.area_id = r.opt_str("area_id");
  x.table_id = r.opt_str("table_id");
  x.salutation = r.opt_str("guest_salutation");
  x.first_name = r.str("guest_first_name");
  x.last_name = r.str("guest_last_name");
  x.phone = r.opt_str("guest_phone");
  x.email = r.opt_str("guest_email");
  // Tags are stored as JSON text and decoded here; unreadable text gives an empty list instead of
  // an error.
  x.tags = tags_of(r.str("guest_tags"));
  x.email_opt_in = r.boolean("email_opt_in");
  x.notes = r.opt_str("notes");
  x.decline_reason = r.opt_str("decline_reason");
  x.created_at = r.str("created_at");
  x.updated_at = r.str("updated_at");
  return x;
}

// The parameters are shared by insert and update; the derived ones are day (the start's day
// number, formatted), end (r.end()), key (guest_key of phone and email) and tags as JSON text, and
// the flag is stored as 1 or 0.
store::Params fields_of(const Reservation& r) {
  return {{"id", r.id},
          {"starts_at", format_local_start(r.start)},
          {"day", common::format_day(day_of(r.start))},
          {"start", r.start},
          {"end", r.end()},
          {"duration", r.duration_minutes},
          {"party", r.party_size},
          {"status", r.status},
          {"source", r.source},
          {"area", store::opt(r.area_id)},
          {"table_id", store::opt(r.table_id)},
          {"salutation", store::opt(r.salutation)},
          {"first", r.first_name},
          {"last", r.last_name},
          {"phone", store::opt(r.phone)},
          {"email", store::opt(r.email)},
          {"key", store::opt(guest_key(r.phone, r.email))},
          {"tags", nlohmann::json(r.tags).dump()},
          {"opt_in", std::int64_t{r.email_opt_in ? 1 : 0}},
          {"notes", store::opt(r.notes)},
          {"reason", store::opt(r.decline_reason)},
          {"now", store::now_instant()}};
}

}  // namespace

// Example: first "Anna" and last "" gives "Anna"; both filled gives "Anna Berg".
std::string Reservation::guest_name() const {
  if (first_name.empty()) return last_name;
  if (last_name.empty()) return first_name;
  return first_name + " " + last_name;
}

// Builds an identity for matching a guest across reservations: the phone's digits with prefixes
// removed if at least six remain, else the lower-cased email. Example: "+49 30 123456" gives
// 4930123456 and "030 123456" gives 030123456; both end as "tel:30123456".
std::optional<std::string> guest_key(const std::optional<std::string>& phone,
                                     const std::optional<std::string>& email) {
  if (phone) {
    std::string digits;
    for (char c : *phone)
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    // A leading 0 and the country code 49 name the same number.
    if (digits.rfind("0049", 0) == 0) digits = digits.substr(4);
    else if (digits.rfind("49", 0) == 0 && phone->find('+') != std::string::npos) digits = digits.substr(2);
    else if (digits.rfind('0', 0) == 0) digits = digits.substr(1);
    // Numbers shorter than six digits after stripping fall through to the email.
    if (digits.size() >= 6) return "tel:" + digits;
  }
  // Lower-casing covers the whole address, domain and local part alike.
  if (email && !email->empty()) {
    std::string lower = *email;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "mail:" + lower;
  }
  return std::nullopt;
}

// Days are an inclusive range on res_date; area and status filters are added only when set, and id
// breaks ties in start so the order is stable.
std::vector<Reservation> ReservationStore::list(const ReservationFilter& f) {
  std::string sql = std::string(kColumns) +
                    "WHERE venue_id = :venue_id AND res_date >= :first AND res_date <= :last ";
  store::Params p{{"first", f.first_day}, {"last", f.last_day}};
  if (f.area_id) {
    sql += "AND area_id = :area ";
    p.add("area", *f.area_id);
  }
  if (f.status) {
    sql += "AND status = :status ";
    p.add("status", *f.status);
  }
  sql += "ORDER BY start_min, id";
  std::vector<Reservation> out;
  for (const auto& r : db_.query(sql, p)) out.push_back(reservation_of(r));
  return out;
}

std::optional<Reservation> ReservationStore::find(const std::string& id) {
  auto r = db_.query_one(std::string(kColumns) + "WHERE venue_id = :venue_id AND id = :id", {{"id", id}});
  if (!r) return std::nullopt;
  return reservation_of(*r);
}

// Writes status onto itself, so the row is touched without changing; true only when exactly one
// row of this venue has the id.
bool ReservationStore::lock(const std::string& id) {
  return db_.exec("UPDATE reservations SET status = status WHERE venue_id = :venue_id AND id = :id",
                  {{"id", id}}) == 1;
}

// created_at and updated_at both take the same :now, and created_by is the actor or null.
void ReservationStore::insert(const Reservation& r, const std::optional<std::string>& actor_id) {
  auto p = fields_of(r);
  p.add("by", store::opt(actor_id));
  db_.exec(
      "INSERT INTO reservations (id, venue_id, starts_at, res_date, start_min, end_min, "
      "duration_minutes, party_size, status, source, area_id, table_id, guest_salutation, "
      "guest_first_name, guest_last_name, guest_phone, guest_email, guest_key, guest_tags, "
      "email_opt_in, notes, decline_reason, created_by, created_at, updated_at) VALUES (:id, "
      ":venue_id, :starts_at, :day, :start, :end, :duration, :party, :status, :source, :area, "
      ":table_id, :salutation, :first, :last, :phone, :email, :key, :tags, :opt_in, :notes, "
      ":reason, :by, :now, :now)",
      p);
}

// Every column is rewritten from r, so the caller must pass the full reservation; created_by and
// created_at stay as inserted.
void ReservationStore::update(const Reservation& r) {
  db_.exec(
      "UPDATE reservations SET starts_at = :starts_at, res_date = :day, start_min = :start, "
      "end_min = :end, duration_minutes = :duration, party_size = :party, status = :status, "
      "source = :source, area_id = :area, table_id = :table_id, guest_salutation = :salutation, "
      "guest_first_name = :first, guest_last_name = :last, guest_phone = :phone, "
      "guest_email = :email, guest_key = :key, guest_tags = :tags, email_opt_in = :opt_in, "
      "notes = :notes, decline_reason = :reason, updated_at = :now "
      "WHERE venue_id = :venue_id AND id = :id",
      fields_of(r));
}

// The sequence number is the reservation's highest so far plus one, computed in the same
// statement, so the first event gets 1; an empty at is replaced by the current instant.
void ReservationStore::add_event(const std::string& reservation_id, const ReservationEvent& e) {
  db_.exec(
      "INSERT INTO reservation_events (id, venue_id, reservation_id, action, from_status, "
      "to_status, note, actor_id, at, seq) SELECT :id, :venue_id, :reservation, :action, :from, "
      ":to, :note, :actor, :at, COALESCE(MAX(seq), 0) + 1 FROM reservation_events "
      "WHERE venue_id = :venue_id AND reservation_id = :reservation",
      {{"id", store::new_id()},
       {"reservation", reservation_id},
       {"action", e.action},
       {"from", store::opt(e.from_status)},
       {"to", e.to_status},
       {"note", store::opt(e.note)},
       {"actor", store::opt(e.actor_id)},
       {"at", e.at.empty() ? store::now_instant() : e.at}});
}

// Sequence order is the order in which add_event wrote the events.
std::vector<ReservationEvent> ReservationStore::history(const std::string& reservation_id) {
  std::vector<ReservationEvent> out;
  for (const auto& r : db_.query("SELECT action, from_status, to_status, note, actor_id, at "
                                 "FROM reservation_events WHERE venue_id = :venue_id AND "
                                 "reservation_id = :reservation ORDER BY seq",
                                 {{"reservation", reservation_id}}))
    out.push_back({r.str("action"), r.opt_str("from_status"), r.str("to_status"), r.opt_str("note"),
                   r.opt_str("actor_id"), r.str("at")});
  return out;
}

// Returns bookings overlapping [from, to) that still hold a table: a row overlaps when it starts
// before to and ends after from. Since no stay exceeds kMaxDurationMinutes, a booking starting
// before from − kMaxDurationMinutes has already ended, so the lower bound on start_min drops
// nothing.
std::vector<Booking> ReservationStore::held(std::int64_t from, std::int64_t to,
                                            const std::optional<std::string>& except) {
  std::vector<Booking> out;
  // Bounded below by the longest stay, so that the index range stays short.
  for (const auto& r : db_.query(
           "SELECT id, table_id, start_min, end_min FROM reservations WHERE venue_id = :venue_id "
           "AND start_min > :earliest AND start_min < :to AND end_min > :from "
           "AND status IN ('pending', 'confirmed') AND table_id IS NOT NULL",
           {{"earliest", from - kMaxDurationMinutes - 1}, {"from", from}, {"to", to}})) {
    // Skips the reservation being changed, so it does not collide with its own table.
    if (except && r.str("id") == *except) continue;
    out.push_back({r.str("table_id"), r.integer("start_min"), r.integer("end_min")});
  }
  return out;
}

// Counts only confirmed reservations with the same guest key that start strictly before the given
// minute; COUNT always yields a row.
std::int64_t ReservationStore::visits_before(const std::string& key, std::int64_t before) {
  return db_.query_one("SELECT COUNT(*) AS n FROM reservations WHERE venue_id = :venue_id AND "
                       "guest_key = :key AND start_min < :before AND status = 'confirmed'",
                       {{"key", key}, {"before", before}})
      ->integer("n");
}

}  // namespace quillet::guests
