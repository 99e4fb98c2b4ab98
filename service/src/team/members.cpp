/*
 * Reads the current venue's staff rows into Member values and builds a person's name. Both queries
 * share one column list and one row mapper, so a column added to Member must be added to kColumns
 * and member_of together.
 */
#include "team/members.hpp"

namespace quillet::team {
namespace {

// The trailing space lets each query append its WHERE clause directly.
constexpr const char* kColumns =
    "SELECT id, display_name, first_name, last_name, role, arbeitsbereich, is_active FROM staff ";

Member member_of(const store::Row& r) {
  return Member{r.str("id"),           r.str("display_name"), r.str("first_name"),
                r.str("last_name"),    r.str("role"),         r.opt_str("arbeitsbereich"),
                r.boolean("is_active")};
}

}  // namespace

// Has no is_active filter, so inactive members are found too.
std::optional<Member> find_member(store::VenueDb& db, const std::string& staff_id) {
  auto row = db.query_one(std::string(kColumns) + "WHERE venue_id = :venue_id AND id = :id",
                          {{"id", staff_id}});
  if (!row) return std::nullopt;
  return member_of(*row);
}

std::vector<Member> active_members(store::VenueDb& db) {
  std::vector<Member> out;
  for (const auto& r :
       db.query(std::string(kColumns) + "WHERE venue_id = :venue_id AND is_active = 1 "
                                        "ORDER BY COALESCE(sort_order, 999), display_name, id")) {
    out.push_back(member_of(r));
  }
  return out;
}

// Example: ("A", "B", d) gives "A B", ("", "B", d) gives "B", and ("", "", d) gives d.
std::string person_name(const std::string& first, const std::string& last,
                        const std::string& display_name) {
  std::string name = first;
  if (!last.empty()) name += (name.empty() ? "" : " ") + last;
  return name.empty() ? display_name : name;
}

std::string full_name(const Member& m) {
  return person_name(m.first_name, m.last_name, m.display_name);
}

}  // namespace quillet::team
