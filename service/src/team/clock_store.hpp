#pragma once
// Clock entries, their correction requests and the audit trail in the store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::team {

struct ClockEntry {
  std::string id;
  std::string staff_id;
  std::string staff_display_name;
  std::string staff_first_name;
  std::string staff_last_name;
  std::optional<std::string> shift_id;
  std::string work_date;
  std::string clock_in;
  std::optional<std::string> clock_out;
  std::int64_t break_minutes = 0;
  std::string status;
  bool is_auto_clock_in = false;
  std::optional<std::string> notes;
  bool correction_pending = false;
  // The planned shift, when there is one.
  std::optional<std::string> shift_type;
  std::optional<std::string> shift_date;
  std::optional<std::string> planned_start;
  std::optional<std::string> planned_end;
};

std::optional<ClockEntry> find_entry(store::VenueDb& db, const std::string& id);
std::vector<ClockEntry> entries_with_status(store::VenueDb& db, const std::string& status);
// By work day, newest clock-in first.
std::vector<ClockEntry> entries_between(store::VenueDb& db, const std::string& first_day,
                                        const std::string& last_day,
                                        const std::optional<std::string>& staff_id);
// Entries of the shifts planned in the range, and unplanned entries worked in it.
std::vector<ClockEntry> entries_for_plan(store::VenueDb& db, const std::string& first_day,
                                         const std::string& last_day);
// Open entries of planned shifts without an automatic closing request yet.
std::vector<ClockEntry> open_planned_entries_without_auto_close(store::VenueDb& db);

void insert_entry(store::VenueDb& db, const ClockEntry& e);
void set_entry_times(store::VenueDb& db, const std::string& id, const std::string& clock_in,
                     const std::optional<std::string>& clock_out, const std::string& work_date,
                     const std::string& status, const std::string& changed_by);
void set_entry_review(store::VenueDb& db, const std::string& id, const std::string& status,
                      const std::string& reviewed_by, const std::optional<std::string>& reason);

struct AuditRecord {
  std::string entry_id;
  std::string action;  // review_approved, review_rejected, correction_applied, direct_correction
  std::optional<std::string> changed_by;
  std::string before_status;
  std::string after_status;
  std::optional<std::string> before_clock_in, before_clock_out, after_clock_in, after_clock_out;
  std::optional<std::string> reason;
};
void record_audit(store::VenueDb& db, const AuditRecord& a);

struct Correction {
  std::string id;
  std::string entry_id;
  std::string staff_id;
  std::string staff_name;
  std::optional<std::string> before_clock_in, before_clock_out;
  std::string after_clock_in;
  std::optional<std::string> after_clock_out;
  std::string reason;
  bool is_automatic = false;
  std::optional<std::string> requested_by;
  std::optional<std::string> requested_by_name;
  std::string status;
  std::string created_at;
};

std::vector<Correction> pending_corrections(store::VenueDb& db);
std::optional<Correction> find_correction(store::VenueDb& db, const std::string& id);
// An automatic request for an entry that already has one is dropped;
// management hears of every request kept.
void insert_correction(store::VenueDb& db, const Correction& c);
// Decides a pending request; false when it was decided meanwhile.
bool close_correction(store::VenueDb& db, const std::string& id, const std::string& status,
                      const std::string& decided_by, const std::optional<std::string>& reason);
void reject_pending_corrections_of(store::VenueDb& db, const std::string& entry_id,
                                   const std::string& decided_by, const std::string& reason);

}  // namespace quillet::team
