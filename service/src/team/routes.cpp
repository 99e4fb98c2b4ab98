// The team subsystem's routes: who may call what. Writes on shifts, coverage
// and the time clock are management's; the payroll workbook also goes to
// accounting; the plan itself and absences are for everyone signed in.
#include "team/routes.hpp"

#include "team/absences.hpp"
#include "team/coverage.hpp"
#include "team/lohn_export.hpp"
#include "team/shifts.hpp"
#include "team/timeclock.hpp"
#include "team/working_time.hpp"

namespace quillet::team {

void register_team_routes(http::RouteTable& t) {
  using http::Family;
  namespace roles = http::roles;
  const auto& everyone = roles::all;
  const auto& management = roles::management;
  const auto payroll = roles::management_and({"buchhaltung"});

  t.add("GET", Family::sv, "/shifts", everyone, list_shifts);
  t.add("POST", Family::sv, "/shifts", management, create_shift);
  t.add("PATCH", Family::sv, "/shifts/{id}", management, update_shift);
  t.add("DELETE", Family::sv, "/shifts/{id}", management, delete_shift);
  t.add("POST", Family::sv, "/shifts/{id}/publish", management, publish_shift);
  t.add("POST", Family::sv, "/shifts/{id}/assign", management, assign_shift);
  t.add("DELETE", Family::sv, "/shifts/{id}/assign/{staff_id}", management, unassign_shift);
  t.add("GET", Family::sv, "/shifts/{id}/available-staff", everyone, available_staff);
  t.add("GET", Family::sv, "/absences", everyone, list_absences);

  t.add("GET", Family::sv, "/coverage-requests", management, list_coverage_requests);
  t.add("PATCH", Family::sv, "/coverage-requests/{id}", management, decide_coverage_request);

  t.add("GET", Family::sv, "/arbeitszeiten", management, working_time);
  t.add("GET", Family::sv, "/timeclock/pending-review", management, pending_review);
  t.add("PATCH", Family::sv, "/timeclock/{id}/review", management, review_entry);
  t.add("PATCH", Family::sv, "/timeclock/{id}/correct", management, correct_entry);
  t.add("GET", Family::sv, "/timeclock/history", management, clock_history);
  t.add("GET", Family::sv, "/timeclock/corrections/pending", management, pending_corrections_list);
  t.add("PATCH", Family::sv, "/timeclock/corrections/{id}/review", management, review_correction);
  t.add("GET", Family::sv, "/timeclock/export/lohn", payroll, export_lohn);
}

}  // namespace quillet::team
