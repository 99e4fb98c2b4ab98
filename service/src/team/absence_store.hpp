#pragma once
// Absences (vacation "urlaub", sickness "krank", unpaid leave "unbezahlt",
// special leave "sonderurlaub", "sonstiges") as stored; they are
// recorded by the staff directory and read by planning.
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::team {

struct Absence {
  std::string id;
  std::string staff_id;
  std::string staff_name;
  std::string absence_type;
  std::string start_date;
  std::string end_date;
  std::optional<std::string> notes;
  // "approved" when management entered it, "pending" for a person's own request.
  std::string status = "approved";
  bool is_paid = true;
};

// The kinds of absence, stored and read back as written.
bool is_absence_type(const std::string& type);

// Absences that touch [first_day, last_day], optionally of one member.
std::vector<Absence> absences_between(store::VenueDb& db, const std::string& first_day,
                                      const std::string& last_day,
                                      const std::optional<std::string>& staff_id = std::nullopt);

void insert_absence(store::VenueDb& db, const Absence& a);

// "Urlaub", "Krank", "Abwesend" (kUndisclosedAbsence), or the stored word.
std::string absence_label(const std::string& absence_type);

}  // namespace quillet::team
