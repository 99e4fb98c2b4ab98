/*
 * HTTP handlers for guest areas and their tables. They read the JSON body into Area or Table
 * records, check them, and write through SeatingStore. Area and table creation give the record a
 * new id and insert it inside a transaction, and the store appends it after the last one. Updates
 * read the stored record, lay the body's fields over it, and write it back, answering 404 when the
 * row is gone. Tables and areas are switched on or off for online booking through either of two
 * body keys.
 */
#include "guests/seating.hpp"

#include "guests/seating_json.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"

namespace quillet::guests {

using http::invalid;

namespace {

constexpr const char* kAreaNotFound = "Bereich nicht gefunden.";
constexpr const char* kTableNotFound = "Tisch nicht gefunden.";
// Limits every area and table name, whether it is set on create or changed on update.
constexpr std::size_t kNameLimit = 60;
// The floor-plan canvas; a table's corner lies on it.
constexpr std::int64_t kCanvasWidth = 1400;
constexpr std::int64_t kCanvasHeight = 900;

Area require_area(SeatingStore& seating, const std::string& id) {
  auto area = seating.find_area(id);
  if (!area) http::fail(404, kAreaNotFound);
  return *area;
}

// The screens write `online_bookable`; the records read `is_online`.
std::optional<bool> online_switch(const nlohmann::json& body) {
  // When both keys are sent, online_bookable wins and is_online is never read.
  if (auto v = http::optional_bool(body, "online_bookable")) return v;
  return http::optional_bool(body, "is_online");
}

// A table nobody can sit at, or one whose range runs backwards, would take
// bookings it can never seat: the form's emptied field counts as 0.
void check_seats(const Table& t) {
  // For example, an emptied capacity field arrives as 0 and fails here with a specific message
  // rather than a range error.
  if (t.max_capacity < 1) invalid("max_capacity", "Ein Tisch braucht mindestens einen Platz.");
  if (t.min_capacity > t.max_capacity)
    invalid("min_capacity", "Die Mindestanzahl an Personen liegt über der Höchstanzahl.");
}

// Only keys present in the body change the table, so a partial update keeps the stored values of
// everything else.
void read_table_fields(const nlohmann::json& body, Table& t) {
  if (body.contains("name")) t.name = http::required_name(body, "name", kNameLimit);
  // The bounds passed here allow 0, leaving check_seats to give the specific message.
  if (body.contains("min_capacity")) t.min_capacity = http::int_in_range(body, "min_capacity", 1, 0, 999);
  if (body.contains("max_capacity")) t.max_capacity = http::int_in_range(body, "max_capacity", 4, 0, 999);
  if (auto online = online_switch(body)) t.is_online = *online;
  if (body.contains("pos_x")) t.pos_x = http::int_in_range(body, "pos_x", 0, 0, kCanvasWidth);
  if (body.contains("pos_y")) t.pos_y = http::int_in_range(body, "pos_y", 0, 0, kCanvasHeight);
  if (auto shape = http::optional_name(body, "shape", 20)) {
    if (*shape != "rect" && *shape != "round" && *shape != "square")
      invalid("shape", "Feld „shape“ muss rect, round oder square sein.");
    t.shape = *shape;
  }
  // The check runs on the merged record. For example, with a stored max of 4 and a body that sends
  // only min_capacity 6, the table is refused.
  check_seats(t);
}

}  // namespace

http::Response list_areas(http::Context& ctx) {
  SeatingStore seating(ctx.db);
  auto list = nlohmann::json::array();
  for (const auto& a : seating.areas()) list.push_back(area_json(a));
  return http::Response::json({{"areas", list}});
}

http::Response create_area(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  Area area;
  area.id = store::new_id();
  area.name = http::required_name(body, "name", kNameLimit);
  // A new area takes online bookings unless the body says otherwise.
  area.is_online = online_switch(body).value_or(true);
  SeatingStore seating(ctx.db);
  // insert_area sets the area's position, so the reply shows where the area landed.
  ctx.db.transaction([&] { seating.insert_area(area); });
  return http::Response::json(area_json(area), 201);
}

http::Response update_area(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  SeatingStore seating(ctx.db);
  Area area = require_area(seating, ctx.req.param("id"));
  if (body.contains("name")) area.name = http::required_name(body, "name", kNameLimit);
  if (auto online = online_switch(body)) area.is_online = *online;
  // No transaction is needed here: a row deleted between the read and the write still answers 404.
  if (!seating.update_area(area)) http::fail(404, kAreaNotFound);
  return http::Response::json(area_json(area));
}

http::Response list_area_tables(http::Context& ctx) {
  SeatingStore seating(ctx.db);
  const Area area = require_area(seating, ctx.req.param("id"));
  auto list = nlohmann::json::array();
  for (const auto& t : seating.tables(area.id)) list.push_back(table_json(t));
  return http::Response::json({{"tables", list}});
}

http::Response create_table(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  Table table;
  // The name is required only on creation. On update it stays optional.
  table.name = http::required_name(body, "name", kNameLimit);
  read_table_fields(body, table);
  SeatingStore seating(ctx.db);
  // The area comes from the path and must exist in this venue. The body cannot move a table to
  // another area.
  table.area_id = require_area(seating, ctx.req.param("id")).id;
  table.id = store::new_id();
  ctx.db.transaction([&] { seating.insert_table(table); });
  return http::Response::json(table_json(table), 201);
}

http::Response update_table(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  SeatingStore seating(ctx.db);
  auto table = seating.find_table(ctx.req.param("id"));
  if (!table) http::fail(404, kTableNotFound);
  read_table_fields(body, *table);
  // update_table leaves the area and the position as stored.
  if (!seating.update_table(*table)) http::fail(404, kTableNotFound);
  return http::Response::json(table_json(*table));
}

}  // namespace quillet::guests
