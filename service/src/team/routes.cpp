// The team subsystem's routes: who may call what. Writes on shifts, coverage,
// the time clock and staff records are management's; payroll also goes to
// accounting; the plan, the shared staff list, absences and availabilities
// are for everyone signed in (one's own entries only, health data hidden).
#include "team/routes.hpp"

#include "team/absences.hpp"
#include "team/availabilities.hpp"
#include "team/compliance.hpp"
#include "team/coverage.hpp"
#include "team/invitations.hpp"
#include "team/lohn_export.hpp"
#include "team/notices.hpp"
#include "team/payroll.hpp"
#include "team/shifts.hpp"
#include "team/staff_access.hpp"
#include "team/staff_documents.hpp"
#include "team/staff_records.hpp"
#include "team/timeclock.hpp"
#include "team/working_time.hpp"

namespace quillet::team {

// Registers every team route on `t`. pins and pin_choices are captured by reference in handlers,
// so both must outlive the route table.
void register_team_routes(http::RouteTable& t, const identity::PinHasher& pins,
                          identity::PinChoices& pin_choices) {
  using http::Family;
  namespace roles = http::roles;
  const auto& everyone = roles::all;
  const auto& management = roles::management;
  // Payroll reads go to management plus the "buchhaltung" role; changing pay settings at the last
  // route stays with management alone.
  const auto payroll = roles::management_and({"buchhaltung"});
  // Reactivation and role grants are limited to these two roles, narrower than `management`.
  const roles::List owners{"owner", "super_admin"};

  // Staff records: the shared list for everyone, the rest for management;
  // whose record a manager may change decides team/role_grants.hpp.
  t.add("GET", Family::sv, "/staff/list", everyone, list_staff);
  t.add("GET", Family::sv, "/staff/{id}/profile", management, staff_profile);
  // The lambda forwards the hasher and PIN choices, which the plain handler signature cannot
  // carry.
  t.add("POST", Family::sv, "/owner/staff", management,
        [&pins, &pin_choices](http::Context& ctx) { return hire_member(ctx, pins, pin_choices); });
  t.add("POST", Family::sv, "/owner/staff/pin-suggestion", management,
        [&pins](http::Context& ctx) { return pin_suggestion(ctx, pins); });
  t.add("PATCH", Family::sv, "/owner/staff/{id}", management, update_staff);
  t.add("DELETE", Family::sv, "/owner/staff/{id}/phone-pending", management, withdraw_phone_pending);
  t.add("POST", Family::sv, "/staff/me/phone-confirm", everyone, confirm_own_phone);
  t.add("POST", Family::sv, "/owner/staff/{id}/deactivate", management, deactivate_staff);
  // Deactivating is open to management, but undoing it is not; reactivation needs an owner or
  // super_admin.
  t.add("POST", Family::sv, "/owner/staff/{id}/reactivate", owners, reactivate_staff);
  t.add("POST", Family::sv, "/staff/{id}/role", owners, grant_role);
  t.add("POST", Family::sv, "/staff/{id}/warenwirtschaft-access", management, grant_waren_access);
  t.add("GET", Family::sv, "/staff/{id}/documents", management, list_staff_documents);
  // The body limit is the document limit plus 1 MiB, leaving room for the rest of the upload
  // request around the file.
  t.add("POST", Family::sv, "/cms/upload", management, upload_staff_document).max_body_bytes = kDocumentMaxBytes + (1 << 20);
  t.add("DELETE", Family::sv, "/staff/documents/{document_id}", management, delete_staff_document);
  t.add("GET", Family::sv, "/staff/documents/{document_id}/file", management, download_staff_document);
  t.add("GET", Family::sv, "/compliance/by-employee", management, compliance_by_employee);
  t.add("GET", Family::sv, "/compliance/by-employee/{id}", management, compliance_of_employee);
  t.add("GET", Family::sv, "/invites", management, list_invitations);
  t.add("POST", Family::sv, "/invites", management, create_invitation);
  // The companion app, before its new member has an account.
  t.add_public("POST", Family::sv, "/invites/redeem",
               [&pins](const http::Request& req, store::Database& db) { return redeem_invitation(req, db, pins); });

  t.add("GET", Family::sv, "/shifts", everyone, list_shifts);
  t.add("POST", Family::sv, "/shifts", management, create_shift);
  t.add("PATCH", Family::sv, "/shifts/{id}", management, update_shift);
  t.add("DELETE", Family::sv, "/shifts/{id}", management, delete_shift);
  t.add("POST", Family::sv, "/shifts/{id}/publish", management, publish_shift);
  t.add("POST", Family::sv, "/shifts/{id}/assign", management, assign_shift);
  t.add("DELETE", Family::sv, "/shifts/{id}/assign/{staff_id}", management, unassign_shift);
  // Open to every signed-in role, unlike assigning, which stays with management.
  t.add("GET", Family::sv, "/shifts/{id}/available-staff", everyone, available_staff);
  t.add("GET", Family::sv, "/absences", everyone, list_absences);
  t.add("POST", Family::sv, "/absences", everyone, create_absence);
  t.add("GET", Family::sv, "/availabilities", everyone, list_availabilities);
  t.add("POST", Family::sv, "/availabilities", everyone, set_availability);

  // Notices: each reads what notices.hpp lets them; deciding is management's.
  t.add("GET", Family::sv, "/reports", everyone, list_notices);
  t.add("GET", Family::sv, "/reports/templates", everyone, list_notice_templates);
  // Base64 grows data by 4/3: 5242880 × 4 / 3 is 6990506 bytes, plus 1 MiB for the answers and
  // JSON, which gives 8039082 bytes, room for one full-size photo.
  t.add("POST", Family::sv, "/reports", everyone, file_notice).max_body_bytes = kNoticePhotoMaxBytes * 4 / 3 + (1 << 20);  // one photo as base64
  t.add("GET", Family::sv, "/reports/{id}", everyone, get_notice);
  // Every signed-in role reaches the photo handler, which must apply the notice's own read rule.
  t.add("GET", Family::sv, "/reports/{id}/photos/{response_id}", everyone, get_notice_photo);
  t.add("PATCH", Family::sv, "/reports/{id}", management, update_notice);
  t.add("PATCH", Family::sv, "/reports/{id}/status", management, set_notice_status);
  // Both comment routes are open to everyone at this level, so the handlers decide who may read or
  // write internal comments.
  t.add("GET", Family::sv, "/reports/{id}/comments", everyone, list_notice_comments);
  t.add("POST", Family::sv, "/reports/{id}/comments", everyone, add_notice_comment);

  t.add("GET", Family::sv, "/coverage-requests", management, list_coverage_requests);
  t.add("PATCH", Family::sv, "/coverage-requests/{id}", management, decide_coverage_request);

  t.add("GET", Family::sv, "/arbeitszeiten", management, working_time);
  t.add("GET", Family::sv, "/timeclock/pending-review", management, pending_review);
  t.add("PATCH", Family::sv, "/timeclock/{id}/review", management, review_entry);
  t.add("PATCH", Family::sv, "/timeclock/{id}/correct", management, correct_entry);
  t.add("GET", Family::sv, "/timeclock/history", management, clock_history);
  t.add("GET", Family::sv, "/timeclock/corrections/pending", management, pending_corrections_list);
  t.add("PATCH", Family::sv, "/timeclock/corrections/{id}/review", management, review_correction);
  // The lohn export, the evaluation and the summary share the `payroll` list, so accounting can
  // read them.
  t.add("GET", Family::sv, "/timeclock/export/lohn", payroll, export_lohn);
  t.add("GET", Family::sv, "/lohnauswertung", payroll, payroll_evaluation);
  t.add("GET", Family::sv, "/payroll/summary", payroll, payroll_summary);
  t.add("PATCH", Family::sv, "/payroll/config/{id}", management, payroll_config);
}

}  // namespace quillet::team
