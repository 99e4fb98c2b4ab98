/*
 * Reads the venue's stock movement ledger. where builds one WHERE clause with its bindings, and
 * both find_movements and count_movements use it, so the lines and the total see the same filter.
 * find_movements also joins the item table to add name, category and unit. VenueDb binds
 * :venue_id, not this code.
 */
#include "stock/movement_store.hpp"

namespace quillet::stock {
namespace {

// Appends its bindings to p. The window is half-open, with from inclusive and to exclusive, so
// back-to-back periods never share a movement.
std::string where(const MovementFilter& f, store::Params& p) {
  std::string sql =
      " WHERE m.venue_id = :venue_id AND m.occurred_at >= :from AND m.occurred_at < :to";
  p.add("from", f.from_instant);
  p.add("to", f.to_instant);
  if (f.type) {
    sql += " AND m.movement_type = :type";
    p.add("type", *f.type);
  }
  if (f.item_id) {
    sql += " AND m.item_id = :item";
    p.add("item", *f.item_id);
  }
  return sql;
}

}  // namespace

std::vector<MovementLine> find_movements(store::VenueDb& db, const MovementFilter& f,
                                         std::int64_t limit, std::int64_t offset) {
  store::Params p;
  // The id tiebreak gives movements with equal timestamps a fixed order, so LIMIT/OFFSET pages
  // neither repeat nor skip rows.
  std::string sql =
      "SELECT m.id, m.occurred_at, m.movement_type, m.item_id, i.name, i.category, i.unit, "
      "m.bar_change_milli, "
      "m.storage_change_milli, m.reason, m.notes, m.staff_name FROM stock_movements m "
      "JOIN stock_items i ON i.id = m.item_id AND i.venue_id = m.venue_id" +
      where(f, p) + " ORDER BY m.occurred_at DESC, m.id DESC";
  // A limit of 0 or less returns every matching row and ignores offset.
  if (limit > 0) {
    sql += " LIMIT :limit OFFSET :offset";
    p.add("limit", limit);
    p.add("offset", offset);
  }
  std::vector<MovementLine> lines;
  for (const auto& r : db.query(sql, std::move(p))) {
    MovementLine l;
    l.id = r.str("id");
    l.occurred_at = r.str("occurred_at");
    l.type = r.str("movement_type");
    l.item_id = r.str("item_id");
    l.item_name = r.str("name");
    l.category = r.str("category");
    l.unit = r.str("unit");
    l.bar_change_milli = r.integer("bar_change_milli");
    l.storage_change_milli = r.integer("storage_change_milli");
    l.reason = r.str("reason");
    l.notes = r.opt_str("notes");
    l.staff_name = r.str("staff_name");
    lines.push_back(std::move(l));
  }
  return lines;
}

std::int64_t count_movements(store::VenueDb& db, const MovementFilter& f) {
  store::Params p;
  const std::string sql = "SELECT COUNT(*) AS n FROM stock_movements m" + where(f, p);
  return db.query_one(sql, std::move(p))->integer("n");
}

}  // namespace quillet::stock
