/*
 * Keeps one row per venue and export type holding the time and the person of the latest export,
 * and lists those rows for the venue.
 */
#include "finance/export_log.hpp"

#include "store/database.hpp"

namespace quillet::finance {

// The upsert on (venue_id, export_type) overwrites the earlier time and person, so only the latest
// export of each type is kept.
void record_export(http::Context& ctx, const char* type) {
  ctx.db.exec(
      "INSERT INTO export_log (venue_id, export_type, last_exported_at, exported_by, exported_by_name) "
      "VALUES (:venue_id, :type, :now, :by, :name) "
      "ON CONFLICT (venue_id, export_type) DO UPDATE SET last_exported_at = excluded.last_exported_at, "
      "exported_by = excluded.exported_by, exported_by_name = excluded.exported_by_name",
      {{"type", std::string(type)},
       {"now", store::now_instant()},
       {"by", ctx.caller.staff_id},
       {"name", ctx.caller.display_name}});
}

// Ordered by export type; a type never exported has no row and is absent from the list.
http::Response last_exports(http::Context& ctx) {
  auto list = nlohmann::json::array();
  for (const auto& r : ctx.db.query(
           "SELECT export_type, last_exported_at, exported_by_name FROM export_log "
           "WHERE venue_id = :venue_id ORDER BY export_type")) {
    list.push_back({{"export_type", r.str("export_type")},
                    {"last_exported_at", r.str("last_exported_at")},
                    {"exported_by", r.str("exported_by_name")}});
  }
  return http::Response::json({{"exports", list}});
}

}  // namespace quillet::finance
