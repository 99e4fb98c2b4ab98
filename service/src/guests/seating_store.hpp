#pragma once
// Guest areas and their tables in the store, in floor-plan order. Every
// statement goes through the venue-scoped VenueDb.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::guests {

struct Area {
  std::string id;
  std::string name;
  bool is_online = true;
  std::int64_t position = 0;
};

struct Table {
  std::string id;
  std::string area_id;
  std::string name;
  std::int64_t min_capacity = 1;
  std::int64_t max_capacity = 4;
  bool is_online = true;
  std::optional<std::int64_t> pos_x;
  std::optional<std::int64_t> pos_y;
  std::string shape = "rect";
  std::int64_t position = 0;
};

class SeatingStore {
 public:
  explicit SeatingStore(store::VenueDb& db) : db_(db) {}

  std::vector<Area> areas();
  std::optional<Area> find_area(const std::string& id);
  void insert_area(Area& area);  // appended after the last area
  // Writes the area's name and online switch.
  bool update_area(const Area& area);
  // Holds the area's row until the transaction ends (PostgreSQL; SQLite's
  // transaction holds the write lock anyway): bookings of one area queue, so
  // that two of them never take the same table.
  bool lock_area(const std::string& id);

  std::vector<Table> tables(const std::optional<std::string>& area_id = std::nullopt);
  std::optional<Table> find_table(const std::string& id);
  void insert_table(Table& table);  // appended after the area's last table
  // Writes every field but the area and the order.
  bool update_table(const Table& table);

 private:
  store::VenueDb& db_;
};

}  // namespace quillet::guests
