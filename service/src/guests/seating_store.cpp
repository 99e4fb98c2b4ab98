/*
 * Reads and writes the res_areas and res_tables rows of one venue. Rows become Area or Table
 * through two mappers, and booleans are stored as 0/1. Every statement names :venue_id, which the
 * venue-scoped VenueDb supplies, so a row of another venue is never found or changed. Inserts
 * place the new row after the current last one, and updates report whether exactly one row
 * changed.
 */
#include "guests/seating_store.hpp"

namespace quillet::guests {
namespace {

// The trailing space lets callers append their WHERE clause directly.
constexpr const char* kTableColumns =
    "SELECT id, area_id, name, min_capacity, max_capacity, is_online, pos_x, pos_y, shape, "
    "position FROM res_tables ";

Area area_of(const store::Row& r) {
  // The braces follow the order of Area's members: id, name, is_online, position.
  return {r.str("id"), r.str("name"), r.boolean("is_online"), r.integer("position")};
}

Table table_of(const store::Row& r) {
  Table t;
  t.id = r.str("id");
  t.area_id = r.str("area_id");
  t.name = r.str("name");
  t.min_capacity = r.integer("min_capacity");
  t.max_capacity = r.integer("max_capacity");
  t.is_online = r.boolean("is_online");
  t.pos_x = r.opt_integer("pos_x");
  t.pos_y = r.opt_integer("pos_y");
  t.shape = r.str("shape");
  t.position = r.integer("position");
  return t;
}

// Booleans go to the store as the integers 1 and 0, and are read back through boolean().
store::Value flag(bool b) { return std::int64_t{b ? 1 : 0}; }

}  // namespace

std::vector<Area> SeatingStore::areas() {
  std::vector<Area> out;
  for (const auto& r : db_.query("SELECT id, name, is_online, position FROM res_areas "
                                 "WHERE venue_id = :venue_id ORDER BY position, id"))
    out.push_back(area_of(r));
  return out;
}

std::optional<Area> SeatingStore::find_area(const std::string& id) {
  auto r = db_.query_one("SELECT id, name, is_online, position FROM res_areas "
                         "WHERE venue_id = :venue_id AND id = :id",
                         {{"id", id}});
  if (!r) return std::nullopt;
  return area_of(*r);
}

void SeatingStore::insert_area(Area& area) {
  // The next position is one past the highest. For example, with positions 0, 1 and 4 the new area
  // gets 5, and with no areas COALESCE's -1 gives 0. The read and the insert should share the
  // caller's transaction.
  area.position = db_.query_one("SELECT COALESCE(MAX(position), -1) + 1 AS next FROM res_areas "
                                "WHERE venue_id = :venue_id")
                      ->integer("next");
  db_.exec("INSERT INTO res_areas (id, venue_id, name, is_online, position, created_at) "
           "VALUES (:id, :venue_id, :name, :online, :position, :now)",
           {{"id", area.id},
            {"name", area.name},
            {"online", flag(area.is_online)},
            {"position", area.position},
            {"now", store::now_instant()}});
}

bool SeatingStore::update_area(const Area& a) {
  // Returns false when no row of this venue has that id.
  return db_.exec("UPDATE res_areas SET name = :name, is_online = :online "
                  "WHERE venue_id = :venue_id AND id = :id",
                  {{"id", a.id}, {"name", a.name}, {"online", flag(a.is_online)}}) == 1;
}

bool SeatingStore::lock_area(const std::string& id) {
  // A no-op write that takes the row's lock until the transaction ends. It returns false when the
  // area does not exist.
  return db_.exec("UPDATE res_areas SET position = position WHERE venue_id = :venue_id AND id = :id",
                  {{"id", id}}) == 1;
}

std::vector<Table> SeatingStore::tables(const std::optional<std::string>& area_id) {
  // Without an area, every table of the venue comes back, grouped by area and then in floor-plan
  // order.
  std::string sql = std::string(kTableColumns) + "WHERE venue_id = :venue_id ";
  store::Params p;
  if (area_id) {
    sql += "AND area_id = :area ";
    p.add("area", *area_id);
  }
  sql += "ORDER BY area_id, position, id";
  std::vector<Table> out;
  for (const auto& r : db_.query(sql, p)) out.push_back(table_of(r));
  return out;
}

std::optional<Table> SeatingStore::find_table(const std::string& id) {
  auto r = db_.query_one(std::string(kTableColumns) + "WHERE venue_id = :venue_id AND id = :id",
                         {{"id", id}});
  if (!r) return std::nullopt;
  return table_of(*r);
}

void SeatingStore::insert_table(Table& t) {
  // Positions are counted per area, so each area's tables start at 0.
  t.position = db_.query_one("SELECT COALESCE(MAX(position), -1) + 1 AS next FROM res_tables "
                             "WHERE venue_id = :venue_id AND area_id = :area",
                             {{"area", t.area_id}})
                   ->integer("next");
  db_.exec("INSERT INTO res_tables (id, venue_id, area_id, name, min_capacity, max_capacity, "
           "is_online, pos_x, pos_y, shape, position, created_at) VALUES (:id, :venue_id, :area, "
           ":name, :min, :max, :online, :x, :y, :shape, :position, :now)",
           {{"id", t.id},
            {"area", t.area_id},
            {"name", t.name},
            {"min", t.min_capacity},
            {"max", t.max_capacity},
            {"online", flag(t.is_online)},
            {"x", store::opt(t.pos_x)},
            {"y", store::opt(t.pos_y)},
            {"shape", t.shape},
            {"position", t.position},
            {"now", store::now_instant()}});
}

bool SeatingStore::update_table(const Table& t) {
  // area_id and position are never written, so moving a table or reordering tables needs other
  // statements.
  return db_.exec("UPDATE res_tables SET name = :name, min_capacity = :min, max_capacity = :max, "
                  "is_online = :online, pos_x = :x, pos_y = :y, shape = :shape "
                  "WHERE venue_id = :venue_id AND id = :id",
                  {{"id", t.id},
                   {"name", t.name},
                   {"min", t.min_capacity},
                   {"max", t.max_capacity},
                   {"online", flag(t.is_online)},
                   {"x", store::opt(t.pos_x)},
                   {"y", store::opt(t.pos_y)},
                   {"shape", t.shape}}) == 1;
}

}  // namespace quillet::guests
