/*
 * Stores and reads a venue's work areas as rows of work_areas, giving each row its index in the
 * list as its position, so reading back by position returns the same order. A new venue gets the
 * fixed default list through the global database with its venue id passed explicitly. The
 * per-venue calls pass no venue_id parameter of their own.
 */
#include "identity/work_areas.hpp"

#include <cstdint>

namespace quillet::identity {

namespace {
constexpr const char* kInsert =
    "INSERT INTO work_areas (venue_id, id, label, icon, position) VALUES (:venue_id, :id, :label, :icon, :position)";

store::Params area_params(const WorkArea& a, std::size_t position) {
  return {{"id", a.id}, {"label", a.label}, {"icon", a.icon}, {"position", static_cast<std::int64_t>(position)}};
}
}  // namespace

const std::vector<WorkArea>& default_work_areas() {
  static const std::vector<WorkArea> areas{
      {"bar", "Theke", "🍸"}, {"floor", "Service", "🍽️"}, {"kitchen", "Küche", "👨‍🍳"}};
  return areas;
}

void add_default_work_areas(store::GlobalDb& db, const std::string& venue_id) {
  const auto& areas = default_work_areas();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    auto p = area_params(areas[i], i);
    p.add("venue_id", venue_id);
    db.exec(kInsert, p);
  }
}

void replace_work_areas(store::VenueDb& db, const std::vector<WorkArea>& areas) {
  db.transaction([&] {
    // Deleting and reinserting happen inside one transaction, so the venue is never seen with half
    // a list. An empty list leaves the venue with no areas.
    db.exec("DELETE FROM work_areas WHERE venue_id = :venue_id");
    for (std::size_t i = 0; i < areas.size(); ++i) db.exec(kInsert, area_params(areas[i], i));
  });
}

std::vector<WorkArea> work_areas(store::VenueDb& db) {
  std::vector<WorkArea> out;
  // Rows with the same position fall back to id order, so the result is stable.
  for (const auto& r : db.query("SELECT id, label, icon FROM work_areas WHERE venue_id = :venue_id "
                                "ORDER BY position, id"))
    out.push_back({r.str("id"), r.str("label"), r.opt_str("icon").value_or("")});
  return out;
}

}  // namespace quillet::identity
