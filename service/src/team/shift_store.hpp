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
  std::optional<std::string> notes;
  std::vector<AssignedStaff> assigned;  // in order of assignment
};

struct ShiftChanges {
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
  // Applies the changes when `expected_version` is the stored one.
  UpdateResult update(const std::string& id, std::int64_t expected_version,
                      const ShiftChanges& changes);
  bool remove(const std::string& id);
  bool set_status(const std::string& id, const std::string& status);

  bool is_assigned(const std::string& shift_id, const std::string& staff_id);
  void assign(const std::string& shift_id, const std::string& staff_id);
  bool unassign(const std::string& shift_id, const std::string& staff_id);

 private:
  void attach_assignments(std::vector<Shift>& shifts, const std::string& first_day,
                          const std::string& last_day);
  store::VenueDb& db_;
};

}  // namespace quillet::team
