#pragma once
// Shifts and their assignments in the store. Every statement goes through the
// venue-scoped VenueDb.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::team {

struct AssignedStaff {
  std::string id;
  std::string display_name;
  std::string first_name;
  std::string last_name;
};

struct Shift {
  std::string id;
  std::string shift_date;
  std::string start_time;
  std::string end_time;
  std::string shift_type;
  std::string status;
  std::int64_t required_count = 1;
  std::int64_t break_minutes = 0;
  std::int64_t version = 1;
  // Edited since it was published: staff see it as it is now, with this mark,
  // until it is published again.
  bool changed_since_publish = false;
  std::optional<std::string> notes;
  std::vector<AssignedStaff> assigned;  // in order of assignment
};

struct ShiftChanges {
  std::optional<std::string> shift_date;
  std::optional<std::string> start_time;
  std::optional<std::string> end_time;
  std::optional<std::string> notes;  // "" clears the note
  std::optional<std::int64_t> break_minutes;
  std::optional<std::int64_t> required_count;
  std::optional<std::string> shift_type;
};

enum class UpdateResult { updated, stale, missing };

class ShiftStore {
 public:
  explicit ShiftStore(store::VenueDb& db) : db_(db) {}

  // Shifts whose day lies in [first_day, last_day], optionally only those the
  // member is assigned to, and only published ones for whoever may not see
  // drafts; ordered by day and start.
  std::vector<Shift> in_range(const std::string& first_day, const std::string& last_day,
                              const std::optional<std::string>& staff_id = std::nullopt,
                              bool published_only = false);
  std::optional<Shift> find(const std::string& id);
  std::optional<std::string> id_for_request_key(const std::string& request_key);

  // A request key taken meanwhile (a concurrent retry) fails the unique index.
  void insert(const Shift& shift, const std::optional<std::string>& request_key,
              const std::string& created_by);
  // Applies the changes when `expected_version` is the stored one;
  // `changes_plan` marks a published shift changed.
  UpdateResult update(const std::string& id, std::int64_t expected_version,
                      const ShiftChanges& changes, bool changes_plan);
  bool remove(const std::string& id);

  // Each holds the shift's row until the transaction ends (PostgreSQL; on
  // SQLite the transaction holds the write lock anyway), so that publishing,
  // editing and deleting one shift queue instead of reading each other's
  // half-done state. False when there is no such shift.
  bool lock(const std::string& id);
  // Marks a published shift changed; a draft stays as it is.
  bool mark_changed(const std::string& id);
  // Published and unmarked, with its people now recorded as the published ones.
  void mark_published(const std::string& id);
  // Who was on the shift when it was last published.
  std::vector<std::string> published_staff(const std::string& id);

  bool is_assigned(const std::string& shift_id, const std::string& staff_id);
  void assign(const std::string& shift_id, const std::string& staff_id);
  bool unassign(const std::string& shift_id, const std::string& staff_id);

 private:
  void attach_assignments(std::vector<Shift>& shifts, const std::string& first_day,
                          const std::string& last_day);
  store::VenueDb& db_;
};

}  // namespace quillet::team
