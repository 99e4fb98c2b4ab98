/*
 * Converts areas and tables into the JSON shape the interface reads, mirroring each record's
 * fields one to one.
 */
#include "guests/seating_json.hpp"

#include "http/json_value.hpp"

namespace quillet::guests {

nlohmann::json area_json(const Area& a) {
  return {{"id", a.id}, {"name", a.name}, {"is_online", a.is_online}, {"position", a.position}};
}

nlohmann::json table_json(const Table& t) {
  return {{"id", t.id},
          {"area_id", t.area_id},
          {"name", t.name},
          {"min_capacity", t.min_capacity},
          {"max_capacity", t.max_capacity},
          {"is_online", t.is_online},
          {"pos_x", http::or_null(t.pos_x)},
          {"pos_y", http::or_null(t.pos_y)},
          {"shape", t.shape},
          {"position", t.position}};
}

}  // namespace quillet::guests
