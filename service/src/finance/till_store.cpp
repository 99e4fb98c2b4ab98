/*
 * Reads and writes a venue's till business days, cash movements and extra costs through VenueDb
 * with named parameters. Every statement filters on :venue_id, which is never among the params
 * passed here, so each query is bound to the VenueDb's venue. Day reads share one column list and
 * one row mapper; opening and closing change a day in one statement each, and lock_till_day takes
 * the day's row inside the caller's transaction before a booking is written. Movements and extra
 * costs get fresh ids and are read back in created_at, then id, order.
 */
#include "finance/till_store.hpp"

namespace quillet::finance {

namespace {

// The trailing space lets one_day append its WHERE clause directly.
constexpr const char* kDayColumns =
    "SELECT id, business_date, status, starting_float_cents, counted_drawer_cents FROM till_business_days ";

// Fields go in TillDay's declaration order; the counted drawer stays empty while the column holds
// no value.
TillDay day_of(const store::Row& r) {
  return {r.str("id"), r.str("business_date"), r.str("status"), r.integer("starting_float_cents"),
          r.opt_integer("counted_drawer_cents")};
}

// `where` becomes part of the SQL text, so callers pass only fixed fragments and put their values
// in `p`; no matching row gives nothing.
std::optional<TillDay> one_day(store::VenueDb& db, const std::string& where, store::Params p) {
  const auto row = db.query_one(std::string(kDayColumns) + "WHERE venue_id = :venue_id AND " + where, std::move(p));
  return row ? std::optional(day_of(*row)) : std::nullopt;
}

}  // namespace

std::optional<TillDay> till_day(store::VenueDb& db, const std::string& id) {
  return one_day(db, "id = :id", {{"id", id}});
}

std::optional<TillDay> till_day_on(store::VenueDb& db, const std::string& business_date) {
  return one_day(db, "business_date = :day", {{"day", business_date}});
}

// The insert runs first, so when the unique key refuses the date the exception skips the marking
// of older days and the function returns nothing.
std::optional<std::string> open_till_day(store::VenueDb& db, const std::string& business_date,
                                         std::int64_t starting_float_cents, const std::string& by,
                                         const std::string& at) {
  const auto id = store::new_id();
  try {
    db.transaction([&] {
      db.exec(
          "INSERT INTO till_business_days (id, venue_id, business_date, status, starting_float_cents, opened_by, "
          "opened_at) VALUES (:id, :venue_id, :day, 'open', :float, :by, :at)",
          {{"id", id}, {"day", business_date}, {"float", starting_float_cents}, {"by", by}, {"at", at}});
      // Only days strictly before the new date that are still 'open' become needs_review; closed
      // days and days already under review keep their status.
      db.exec(
          "UPDATE till_business_days SET status = 'needs_review' WHERE venue_id = :venue_id AND status = 'open' "
          "AND business_date < :day",
          {{"day", business_date}});
    });
  } catch (const store::UniqueViolation&) {
    return std::nullopt;
  }
  return id;
}

// The status <> 'closed' condition makes a second close, or an id of another venue, change zero
// rows, so of two parallel closes only one returns true; a needs_review day can still be closed.
bool close_till_day(store::VenueDb& db, const std::string& id, std::optional<std::int64_t> counted_drawer_cents,
                    const std::string& by, const std::string& at) {
  return db.exec(
             "UPDATE till_business_days SET status = 'closed', counted_drawer_cents = :counted, closed_by = :by, "
             "closed_at = :at WHERE venue_id = :venue_id AND id = :id AND status <> 'closed'",
             {{"id", id}, {"counted", store::opt(counted_drawer_cents)}, {"by", by}, {"at", at}}) == 1;
}

// Setting status to itself changes no data but makes the row written, so the database takes its
// lock; with no matching row the read below returns nothing.
std::optional<TillDay> lock_till_day(store::VenueDb& db, const std::string& id) {
  // A write takes the row's lock on PostgreSQL and the database's on SQLite.
  db.exec("UPDATE till_business_days SET status = status WHERE venue_id = :venue_id AND id = :id", {{"id", id}});
  return till_day(db, id);
}

// counts_as_cost is stored as the integer 1 or 0; an empty note or category goes through
// store::opt.
std::string add_till_movement(store::VenueDb& db, const std::string& day_id, const TillMovement& m,
                              const std::string& by, const std::string& at) {
  const auto id = store::new_id();
  db.exec(
      "INSERT INTO till_cash_entries (id, venue_id, business_day_id, source_type, amount_cents, note, "
      "counts_as_cost, cost_category, created_by, created_at) VALUES (:id, :venue_id, :day, :type, :amount, "
      ":note, :cost, :category, :by, :at)",
      {{"id", id}, {"day", day_id}, {"type", m.source_type}, {"amount", m.amount_cents}, {"note", store::opt(m.note)},
       {"cost", std::int64_t{m.counts_as_cost ? 1 : 0}}, {"category", store::opt(m.cost_category)}, {"by", by},
       {"at", at}});
  return id;
}

std::string add_till_extra_cost(store::VenueDb& db, const std::string& day_id, const TillExtraCost& c,
                                const std::string& by, const std::string& at) {
  const auto id = store::new_id();
  db.exec(
      "INSERT INTO till_extra_costs (id, venue_id, business_day_id, label, amount_cents, category, paid_from, "
      "note, created_by, created_at) VALUES (:id, :venue_id, :day, :label, :amount, :category, :paid, :note, "
      ":by, :at)",
      {{"id", id}, {"day", day_id}, {"label", c.label}, {"amount", c.amount_cents}, {"category", c.category},
       {"paid", c.paid_from}, {"note", store::opt(c.note)}, {"by", by}, {"at", at}});
  return id;
}

// Ordering by id after created_at keeps entries with equal timestamps in a stable order; any
// nonzero counts_as_cost reads back as true.
std::vector<TillMovement> till_movements(store::VenueDb& db, const std::string& day_id) {
  std::vector<TillMovement> out;
  for (const auto& r : db.query(
           "SELECT id, source_type, amount_cents, note, counts_as_cost, cost_category FROM till_cash_entries "
           "WHERE venue_id = :venue_id AND business_day_id = :day ORDER BY created_at, id",
           {{"day", day_id}}))
    out.push_back({r.str("id"), r.str("source_type"), r.integer("amount_cents"), r.opt_str("note"),
                   r.integer("counts_as_cost") != 0, r.opt_str("cost_category")});
  return out;
}

// Same ordering as the movements, so the day summary lists costs in booking order.
std::vector<TillExtraCost> till_extra_costs(store::VenueDb& db, const std::string& day_id) {
  std::vector<TillExtraCost> out;
  for (const auto& r : db.query(
           "SELECT id, label, amount_cents, category, paid_from, note FROM till_extra_costs "
           "WHERE venue_id = :venue_id AND business_day_id = :day ORDER BY created_at, id",
           {{"day", day_id}}))
    out.push_back({r.str("id"), r.str("label"), r.integer("amount_cents"), r.str("category"), r.str("paid_from"),
                   r.opt_str("note")});
  return out;
}

}  // namespace quillet::finance
