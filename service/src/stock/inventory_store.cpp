/*
 * Keeps a venue's stock articles and their movement ledger in the database, with every statement
 * bound to :venue_id. Reads skip articles that have deleted_at set. Every quantity change ends in
 * book_movement, or in book_movements for a batch, which moves bar and storage by the movement's
 * amounts and writes the movement rows. set_quantities and delete_item first lock the row with
 * lock_item, then read it and book a movement computed from what they read.
 */
#include "stock/inventory_store.hpp"

#include <algorithm>

namespace quillet::stock {
namespace {

// Ends with a space so a WHERE clause can be appended directly.
constexpr const char* kItemColumns =
    "SELECT id, name, category, unit, bar_milli, storage_milli, min_stock_milli, cost_cents, "
    "selling_cents "
    "FROM stock_items ";

Item item_of(const store::Row& r) {
  Item i;
  i.id = r.str("id");
  i.name = r.str("name");
  i.category = r.str("category");
  i.unit = r.str("unit");
  i.bar_milli = r.integer("bar_milli");
  i.storage_milli = r.integer("storage_milli");
  i.min_milli = r.integer("min_stock_milli");
  // A NULL cost_cents is read as no purchase price.
  i.cost_cents = r.opt_integer("cost_cents");
  i.selling_cents = r.integer("selling_cents");
  return i;
}

// Takes the article's row lock (PostgreSQL; SQLite's transactions hold the
// write lock from their start) so that what is read next stays true until
// commit. False when there is no such article.
bool lock_item(store::VenueDb& db, const std::string& id, const std::string& now) {
  return db.exec(
             "UPDATE stock_items SET updated_at = :now WHERE venue_id = :venue_id AND id = :id "
             "AND deleted_at IS NULL",
             {{"id", id}, {"now", now}}) == 1;
}

}  // namespace

// Sorted by name, then id, so articles with equal names keep a stable order.
std::vector<Item> list_items(store::VenueDb& db) {
  std::vector<Item> items;
  for (const auto& r :
       db.query(std::string(kItemColumns) +
                "WHERE venue_id = :venue_id AND deleted_at IS NULL ORDER BY name, id"))
    items.push_back(item_of(r));
  return items;
}

std::optional<Item> find_item(store::VenueDb& db, const std::string& id) {
  const auto r = db.query_one(
      std::string(kItemColumns) + "WHERE venue_id = :venue_id AND id = :id AND deleted_at IS NULL",
      {{"id", id}});
  if (!r) return std::nullopt;
  return item_of(*r);
}

std::string create_item(store::VenueDb& db, const Item& item, const Actor& by,
                        const std::string& now) {
  const auto id = store::new_id();
  // The insert and the initial movement run in one transaction.
  db.transaction([&] {
    db.exec(
        "INSERT INTO stock_items (id, venue_id, name, category, unit, bar_milli, storage_milli, "
        "min_stock_milli, "
        "cost_cents, selling_cents, created_at, updated_at) VALUES (:id, :venue_id, :name, "
        ":category, :unit, 0, 0, "
        ":min, :cost, :selling, :now, :now)",
        {{"id", id},
         {"name", item.name},
         {"category", item.category},
         {"unit", item.unit},
         {"min", item.min_milli},
         {"cost", store::opt(item.cost_cents)},
         {"selling", item.selling_cents},
         {"now", now}});
    // Initial quantities enter only through this movement, so from the start they equal the
    // ledger.
    book_movement(
        db, id,
        {"item_created", item.bar_milli, item.storage_milli, "Ersterfassung", std::nullopt, now},
        by);
  });
  return id;
}

void update_item(store::VenueDb& db, const Item& item, const std::string& now) {
  // Quantities are not part of this statement; they change only through movements.
  db.exec(
      "UPDATE stock_items SET name = :name, category = :category, unit = :unit, min_stock_milli = "
      ":min, "
      "cost_cents = :cost, selling_cents = :selling, updated_at = :now WHERE venue_id = :venue_id "
      "AND id = :id",
      {{"id", item.id},
       {"name", item.name},
       {"category", item.category},
       {"unit", item.unit},
       {"min", item.min_milli},
       {"cost", store::opt(item.cost_cents)},
       {"selling", item.selling_cents},
       {"now", now}});
}

bool book_movement(store::VenueDb& db, const std::string& item_id, const Movement& m,
                   const Actor& by) {
  bool found = false;
  db.transaction([&] {
    // The update comes first: a missing or deleted article matches no row, and then no movement is
    // written.
    found = db.exec(
                "UPDATE stock_items SET bar_milli = bar_milli + :bar, storage_milli = "
                "storage_milli + :storage, "
                "updated_at = :at WHERE venue_id = :venue_id AND id = :id AND deleted_at IS NULL",
                {{"id", item_id},
                 {"bar", m.bar_change_milli},
                 {"storage", m.storage_change_milli},
                 {"at", m.occurred_at}}) == 1;
    if (!found) return;
    db.exec(
        "INSERT INTO stock_movements (id, venue_id, item_id, movement_type, bar_change_milli, "
        "storage_change_milli, "
        "reason, notes, staff_id, staff_name, occurred_at) VALUES (:id, :venue_id, :item, :type, "
        ":bar, :storage, "
        ":reason, :notes, :staff, :staff_name, :at)",
        {{"id", store::new_id()},
         {"item", item_id},
         {"type", m.type},
         {"bar", m.bar_change_milli},
         {"storage", m.storage_change_milli},
         {"reason", m.reason},
         {"notes", store::opt(m.notes)},
         {"staff", store::opt(by.staff_id)},
         {"staff_name", by.name},
         {"at", m.occurred_at}});
  });
  return found;
}

void book_movements(store::VenueDb& db, const std::string& item_id, const std::vector<Movement>& ms,
                    const Actor& by) {
  // Movements are written at most 100 per INSERT, so 250 movements give statements of 100, 100 and
  // 50 rows.
  constexpr std::size_t kRowsPerStatement = 100;
  db.transaction([&] {
    // Running sums of all changes, added to the article in one UPDATE after the last INSERT.
    std::int64_t bar = 0, storage = 0;
    for (std::size_t first = 0; first < ms.size(); first += kRowsPerStatement) {
      std::string sql =
          "INSERT INTO stock_movements (id, venue_id, item_id, movement_type, bar_change_milli, "
          "storage_change_milli, reason, notes, staff_id, staff_name, occurred_at) VALUES ";
      // Item and author are bound once per statement; each row's values get the row's offset as a
      // suffix, :bar0 up to :bar99.
      store::Params p{
          {"item", item_id}, {"staff", store::opt(by.staff_id)}, {"staff_name", by.name}};
      for (std::size_t i = first; i < std::min(ms.size(), first + kRowsPerStatement); ++i) {
        const auto n = std::to_string(i - first);
        if (i > first) sql += ", ";
        sql += "(:id" + n + ", :venue_id, :item, :type" + n + ", :bar" + n + ", :storage" + n +
               ", :reason" + n + ", :notes" + n + ", :staff, :staff_name, :at" + n + ")";
        p.add("id" + n, store::new_id());
        p.add("type" + n, ms[i].type);
        p.add("bar" + n, ms[i].bar_change_milli);
        p.add("storage" + n, ms[i].storage_change_milli);
        p.add("reason" + n, ms[i].reason);
        p.add("notes" + n, store::opt(ms[i].notes));
        p.add("at" + n, ms[i].occurred_at);
        bar += ms[i].bar_change_milli;
        storage += ms[i].storage_change_milli;
      }
      db.exec(sql, std::move(p));
    }
    db.exec(
        "UPDATE stock_items SET bar_milli = bar_milli + :bar, storage_milli = storage_milli + "
        ":storage "
        "WHERE venue_id = :venue_id AND id = :id",
        {{"id", item_id}, {"bar", bar}, {"storage", storage}});
  });
}

std::optional<Movement> set_quantities(store::VenueDb& db, const std::string& item_id,
                                       std::optional<std::int64_t> bar_milli,
                                       std::optional<std::int64_t> storage_milli, Movement m,
                                       const Actor& by) {
  bool found = false;
  db.transaction([&] {
    // Locking first means the quantities read next cannot change before the movement is booked; a
    // missing or deleted article leaves found false.
    if (!lock_item(db, item_id, m.occurred_at)) return;
    const auto current = find_item(db, item_id);
    // The change is the new value minus the current one, and 0 for a quantity not given: a bar of
    // 4500 set to 3000 books -1500.
    m.bar_change_milli = bar_milli ? *bar_milli - current->bar_milli : 0;
    m.storage_change_milli = storage_milli ? *storage_milli - current->storage_milli : 0;
    found = book_movement(db, item_id, m, by);
  });
  if (!found) return std::nullopt;
  return m;
}

bool delete_item(store::VenueDb& db, const std::string& item_id, const Actor& by,
                 const std::string& now) {
  bool found = false;
  db.transaction([&] {
    if (!lock_item(db, item_id, now)) return;
    const auto current = find_item(db, item_id);
    // Books both quantities down to zero before marking the article deleted; in the other order,
    // book_movement would find no live row and nothing would be booked.
    found = book_movement(db, item_id,
                          {"item_deleted", -current->bar_milli, -current->storage_milli,
                           "Artikel gelöscht", std::nullopt, now},
                          by);
    db.exec("UPDATE stock_items SET deleted_at = :now WHERE venue_id = :venue_id AND id = :id",
            {{"id", item_id}, {"now", now}});
  });
  return found;
}

}  // namespace quillet::stock
