/*
 * Reads and writes the venue's daily revenue rows and its planning settings. Both writers upsert
 * in two steps: an UPDATE keyed by venue and day (or by venue alone for settings), then an INSERT
 * only when exec reports no row changed. Settings read back as the struct's defaults while the
 * venue has no row.
 */
#include "insight/revenue_store.hpp"

namespace quillet::insight {

// Days compare as text, inclusive at both ends, and rows come oldest first.
std::vector<RevenueDay> revenue_between(store::VenueDb& db, const std::string& first,
                                        const std::string& last) {
  std::vector<RevenueDay> out;
  for (const auto& r :
       db.query("SELECT day, gross_cents, net_cents, cash_cents, card_cents, other_cents, covers, "
                "source FROM revenue_days WHERE venue_id = :venue_id AND day >= :first "
                "AND day <= :last ORDER BY day",
                {{"first", first}, {"last", last}}))
    out.push_back({r.str("day"), r.integer("gross_cents"), r.integer("net_cents"),
                   r.integer("cash_cents"), r.integer("card_cents"), r.integer("other_cents"),
                   r.integer("covers"), r.str("source")});
  return out;
}

std::optional<std::int64_t> gross_between(store::VenueDb& db, const std::string& first,
                                          const std::string& last) {
  const auto r = db.query_one(
      "SELECT COUNT(*) AS n, SUM(gross_cents) AS total FROM revenue_days "
      "WHERE venue_id = :venue_id AND day >= :first AND day <= :last",
      {{"first", first}, {"last", last}});
  // COUNT tells a range without recorded days, which gives nothing, apart from a true total of 0.
  // SUM alone would be null in the first case.
  if (!r || r->integer("n") == 0) return std::nullopt;
  return r->integer("total");
}

void put_revenue_day(store::VenueDb& db, const RevenueDay& d) {
  // One parameter set serves both statements, and updated_at takes the current instant on either
  // path.
  const store::Params p{
      {"day", d.day},         {"gross", d.gross_cents}, {"net", d.net_cents},
      {"cash", d.cash_cents}, {"card", d.card_cents},   {"other", d.other_cents},
      {"covers", d.covers},   {"source", d.source},     {"now", store::now_instant()}};
  // exec returns the number of rows changed. Zero means the day has no row yet, so it is inserted.
  if (db.exec("UPDATE revenue_days SET gross_cents = :gross, net_cents = :net, cash_cents = :cash, "
              "card_cents = :card, other_cents = :other, covers = :covers, source = :source, "
              "updated_at = :now "
              "WHERE venue_id = :venue_id AND day = :day",
              p) == 0)
    db.exec(
        "INSERT INTO revenue_days (venue_id, day, gross_cents, net_cents, cash_cents, card_cents, "
        "other_cents, "
        "covers, source, updated_at) VALUES (:venue_id, :day, :gross, :net, :cash, :card, :other, "
        ":covers, "
        ":source, :now)",
        p);
}

PlanningSettings planning_settings(store::VenueDb& db) {
  PlanningSettings s;
  // Without a row the defaults hold: 5500 cents per labour hour and shares of 45, 35, 10 and 10.
  if (const auto r = db.query_one(
          "SELECT federal_state, revenue_per_labor_hour_cents, share_bar, share_service, "
          "share_door, share_dj FROM insight_settings WHERE venue_id = :venue_id")) {
    s.federal_state = r->opt_str("federal_state");
    s.revenue_per_labor_hour_cents = r->integer("revenue_per_labor_hour_cents");
    // The shares are stored as integers and narrowed to int.
    s.share_bar = static_cast<int>(r->integer("share_bar"));
    s.share_service = static_cast<int>(r->integer("share_service"));
    s.share_door = static_cast<int>(r->integer("share_door"));
    s.share_dj = static_cast<int>(r->integer("share_dj"));
  }
  return s;
}

void save_planning_settings(store::VenueDb& db, const PlanningSettings& s) {
  // The optional federal_state goes through store::opt, and the shares widen back to 64 bits for
  // binding.
  const store::Params p{
      {"state", store::opt(s.federal_state)}, {"rplh", s.revenue_per_labor_hour_cents},
      {"bar", std::int64_t{s.share_bar}},     {"service", std::int64_t{s.share_service}},
      {"door", std::int64_t{s.share_door}},   {"dj", std::int64_t{s.share_dj}},
      {"now", store::now_instant()}};
  // Same update-then-insert as put_revenue_day, keyed by venue alone.
  if (db.exec("UPDATE insight_settings SET federal_state = :state, revenue_per_labor_hour_cents = "
              ":rplh, "
              "share_bar = :bar, share_service = :service, share_door = :door, share_dj = :dj, "
              "updated_at = :now "
              "WHERE venue_id = :venue_id",
              p) == 0)
    db.exec(
        "INSERT INTO insight_settings (venue_id, federal_state, revenue_per_labor_hour_cents, "
        "share_bar, "
        "share_service, share_door, share_dj, updated_at) VALUES (:venue_id, :state, :rplh, :bar, "
        ":service, "
        ":door, :dj, :now)",
        p);
}

}  // namespace quillet::insight
