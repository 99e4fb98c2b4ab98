/*
 * Arranges team-subsystem test data on a running TestService in two ways. Shifts go through the
 * HTTP API, signed in as the venue's manager. Absences, clock entries, corrections, coverage
 * requests and notices are inserted directly into the venue's tables, each with a fresh id from
 * store::new_id. Every direct writer creates its id before the with_venue call, so it can return
 * the id after the callback. The probe table lists each team route with its path placeholders,
 * query and body, and the record-kind table holds, under the same names, the queries that pick one
 * matching record of a venue.
 */
#include "support/team_venue.hpp"

#include <gtest/gtest.h>
#include "team/stored_files.hpp"

namespace quillet::test {

const std::vector<std::string>& team_roles() {
  // The eight roles make_team_venue hands to make_role_venue, so the team venue gets a member for
  // each of exactly these.
  static const std::vector<std::string> roles{"owner",       "super_admin", "manager", "staff",
                                              "buchhaltung", "finance",     "server",  "bartender"};
  return roles;
}

TeamVenue make_team_venue(TestService& service, const std::string& code, int pin_base) {
  return make_role_venue(service, code, team_roles(), pin_base);
}

std::string create_shift(TestService& service, const TeamVenue& v, const std::string& day,
                         const std::string& start, const std::string& end, const std::string& area,
                         int required) {
  // Break minutes are fixed at 30. On any answer but 201, EXPECT_EQ records a failure without
  // stopping the test, and the empty string is returned in place of an id.
  auto r = service.post("/api/v1/sv/shifts",
                        {{"shift_type", area},
                         {"start_time", start},
                         {"end_time", end},
                         {"shift_date", day},
                         {"required_count", required},
                         {"break_minutes", 30}},
                        v.token("manager"));
  EXPECT_EQ(r.status, 201) << r.body;
  // nlohmann's at() throws when the reply has no id member, rather than yielding a null value.
  return r.status == 201 ? r.json().at("id").get<std::string>() : std::string();
}

void assign(TestService& service, const TeamVenue& v, const std::string& shift_id,
            const std::string& staff_id) {
  auto r = service.post("/api/v1/sv/shifts/" + shift_id + "/assign", {{"staff_id", staff_id}},
                        v.token("manager"));
  // ASSERT_EQ inside a void helper only returns from this helper; the calling test goes on unless
  // it checks HasFatalFailure.
  ASSERT_EQ(r.status, 200) << r.body;
}

void publish(TestService& service, const TeamVenue& v, const std::string& shift_id) {
  // A null json body makes send_json send an empty body, so the publish request carries no
  // payload.
  auto r = service.post("/api/v1/sv/shifts/" + shift_id + "/publish", nlohmann::json(), v.token("manager"));
  ASSERT_EQ(r.status, 200) << r.body;
}

std::string add_absence(TestService& service, const TeamVenue& v, const std::string& staff_id,
                        const std::string& type, const std::string& first,
                        const std::string& last) {
  const std::string id = store::new_id();
  service.with_venue(v.id, [&](store::VenueDb& db) {
    // Written through team::insert_absence in the venue's store rather than over HTTP, so no
    // request is made and no token is needed.
    team::insert_absence(db, {id, staff_id, "", type, first, last, std::nullopt});
  });
  return id;
}

std::string add_clock_entry(TestService& service, const TeamVenue& v, const std::string& staff_id,
                            const std::optional<std::string>& shift_id,
                            const std::string& work_date, const std::string& clock_in,
                            const std::optional<std::string>& clock_out, const std::string& status,
                            int break_minutes) {
  // A clock_out of std::nullopt is passed on as absent, and the status string is taken as given,
  // so entries in any state can be arranged.
  team::ClockEntry e;
  e.id = store::new_id();
  e.staff_id = staff_id;
  e.shift_id = shift_id;
  e.work_date = work_date;
  e.clock_in = clock_in;
  e.clock_out = clock_out;
  e.break_minutes = break_minutes;
  e.status = status;
  service.with_venue(v.id, [&](store::VenueDb& db) { team::insert_entry(db, e); });
  return e.id;
}

std::string add_correction(TestService& service, const TeamVenue& v, const std::string& entry_id,
                           const std::string& requested_by, const std::string& clock_in,
                           const std::string& clock_out, const std::string& reason) {
  team::Correction c;
  c.id = store::new_id();
  c.entry_id = entry_id;
  c.after_clock_in = clock_in;
  c.after_clock_out = clock_out;
  c.reason = reason;
  c.requested_by = requested_by;
  // Always pending, with created_at set to now. That is what the correction record kind selects,
  // so a correction added here can be picked by the isolation probe.
  c.status = "pending";
  c.created_at = store::now_instant();
  service.with_venue(v.id, [&](store::VenueDb& db) { team::insert_correction(db, c); });
  return c.id;
}

std::string add_coverage_request(TestService& service, const TeamVenue& v,
                                 const std::string& shift_id, const std::string& type,
                                 const std::string& requester,
                                 const std::optional<std::string>& claimant,
                                 const std::optional<std::string>& reason) {
  team::CoverageRequest r;
  r.id = store::new_id();
  r.shift_id = shift_id;
  r.request_type = type;
  // Status is always pending, matching the filter of the coverage_request record kind; claimant
  // and reason stay absent unless they are given.
  r.status = "pending";
  r.requester_id = requester;
  r.claimant_id = claimant;
  r.reason = reason;
  r.created_at = store::now_instant();
  service.with_venue(v.id, [&](store::VenueDb& db) { team::insert_coverage_request(db, r); });
  return r.id;
}

std::string pdf_form(const std::string& staff_id, const std::string& category, const std::string& file_name,
                     const std::string& bytes) {
  // Each part starts after \r\n--XyZ and the form ends with --XyZ--, matching the boundary
  // declared in kUploadHeaders. The file bytes are inserted raw, so they must not contain that
  // boundary line.
  return "--XyZ\r\nContent-Disposition: form-data; name=\"staff_id\"\r\n\r\n" + staff_id +
         "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"category\"\r\n\r\n" + category +
         "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + file_name +
         "\"\r\nContent-Type: application/pdf\r\n\r\n" + bytes + "\r\n--XyZ--\r\n";
}

std::string add_notice(TestService& service, const TeamVenue& v, const std::string& submitted_by) {
  const std::string template_id = store::new_id(), id = store::new_id();
  // Three rows in one callback: a template of one field, a report that cites it, and that report's
  // single text answer at seq 1. One timestamp serves as the template's creation time and as the
  // report's submitted and updated times.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    const auto now = store::now_instant();
    db.exec("INSERT INTO report_templates (id, venue_id, name, icon, category, field_count, created_at) "
            "VALUES (:id, :venue_id, 'Defektes Gerät', '🔧', 'Technik', 1, :now)",
            {{"id", template_id}, {"now", now}});
    db.exec("INSERT INTO staff_reports (id, venue_id, template_id, submitted_by, submitted_at, updated_at) "
            "VALUES (:id, :venue_id, :template, :by, :now, :now)",
            {{"id", id}, {"template", template_id}, {"by", submitted_by}, {"now", now}});
    db.exec("INSERT INTO report_responses (id, venue_id, report_id, seq, field_id, label, field_type, value_text) "
            "VALUES (:id, :venue_id, :report, 1, 'what', 'Was ist kaputt?', 'text', 'Spülmaschine')",
            {{"id", store::new_id()}, {"report", id}});
  });
  // Returns the report id, not the template id; the template is reached through the notice
  // template record kind.
  return id;
}

// add_notice_photo stores these bytes base64-encoded, so tests can compare what a photo route
// returns against them.
const std::string kNoticePhotoPng = std::string("\x89PNG\r\n\x1a\n", 8) + "picture";

std::string add_notice_photo(TestService& service, const TeamVenue& v, const std::string& notice) {
  const std::string id = store::new_id();
  // The answer row at seq 9 has no value_text. Its photo sits in report_photos under the same id,
  // so that one id is both the response id and the photo key.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    db.exec("INSERT INTO report_responses (id, venue_id, report_id, seq, field_id, label, field_type) "
            "VALUES (:id, :venue_id, :report, 9, 'foto', 'Foto', 'photo')",
            {{"id", id}, {"report", notice}});
    db.exec("INSERT INTO report_photos (response_id, venue_id, content_type, content_base64) "
            "VALUES (:id, :venue_id, 'image/png', :content)",
            {{"id", id}, {"content", team::to_base64(kNoticePhotoPng)}});
  });
  // Pair the returned id with the notice id to fill /reports/{id}/photos/{response_id}.
  return id;
}

const std::vector<RouteProbe>& team_route_probes() {
  // Built once and reused. Path placeholders map to record-kind names from team_record_kinds or to
  // member, and body strings in braces such as {member} and {notice template} carry the same
  // names. The query ranges from 2026-02-01 to 2026-04-30 contain the March 2026 dates used in the
  // bodies.
  static const std::vector<RouteProbe> probes{
      {"GET /api/v1/sv/shifts", {}, "?date_from=2026-02-01&date_to=2026-04-30"},
      {"POST /api/v1/sv/shifts",
       {},
       "",
       {{"shift_type", "Theke"},
        {"start_time", "18:00"},
        {"end_time", "23:00"},
        {"shift_date", "2026-03-20"}}},
      {"PATCH /api/v1/sv/shifts/{id}",
       {{"id", "shift"}},
       "",
       {{"version", 1}, {"start_time", "17:00"}}},
      {"DELETE /api/v1/sv/shifts/{id}", {{"id", "shift"}}},
      {"POST /api/v1/sv/shifts/{id}/publish", {{"id", "shift"}}},
      {"POST /api/v1/sv/shifts/{id}/assign", {{"id", "shift"}}, "", {{"staff_id", "{member}"}}},
      {"DELETE /api/v1/sv/shifts/{id}/assign/{staff_id}",
       {{"id", "shift"}, {"staff_id", "member"}}},
      {"GET /api/v1/sv/shifts/{id}/available-staff", {{"id", "shift"}}},
      {"GET /api/v1/sv/absences", {}, "?date_from=2026-02-01&date_to=2026-04-30"},
      {"POST /api/v1/sv/absences",
       {},
       "",
       {{"staff_id", "{member}"}, {"type", "urlaub"}, {"start_date", "2026-03-20"}, {"end_date", "2026-03-20"}}},
      {"GET /api/v1/sv/availabilities", {}, "?date_from=2026-02-01&date_to=2026-04-30"},
      {"POST /api/v1/sv/availabilities",
       {},
       "",
       {{"staff_id", "{member}"}, {"date", "2026-03-20"}, {"type", "unavailable"}}},
      {"GET /api/v1/sv/staff/list"},
      {"GET /api/v1/sv/staff/{id}/profile", {{"id", "member"}}},
      {"POST /api/v1/sv/owner/staff"},  // creates in the caller's venue only
      {"POST /api/v1/sv/owner/staff/pin-suggestion"},
      {"PATCH /api/v1/sv/owner/staff/{id}", {{"id", "member"}}, "", {{"address_city", "Köln"}}},
      {"DELETE /api/v1/sv/owner/staff/{id}/phone-pending", {{"id", "member"}}},
      {"POST /api/v1/sv/staff/me/phone-confirm"},  // the caller's own record only
      {"POST /api/v1/sv/owner/staff/{id}/deactivate", {{"id", "member"}}},
      {"POST /api/v1/sv/owner/staff/{id}/reactivate", {{"id", "member"}}},
      {"POST /api/v1/sv/staff/{id}/role", {{"id", "member"}}, "", {{"role", "finance"}}},
      {"POST /api/v1/sv/staff/{id}/warenwirtschaft-access", {{"id", "member"}}, "", {{"granted", true}}},
      {"GET /api/v1/sv/coverage-requests"},
      {"PATCH /api/v1/sv/coverage-requests/{id}",
       {{"id", "coverage_request"}},
       "",
       {{"action", "deny"}}},
      {"GET /api/v1/sv/arbeitszeiten", {}, "?from=2026-02-01&to=2026-04-30"},
      {"GET /api/v1/sv/timeclock/pending-review"},
      {"PATCH /api/v1/sv/timeclock/{id}/review",
       {{"id", "clock_entry"}},
       "",
       {{"status", "approved"}}},
      {"PATCH /api/v1/sv/timeclock/{id}/correct",
       {{"id", "clock_entry"}},
       "",
       {{"clock_in", "2026-03-02T16:00:00Z"},
        {"clock_out", "2026-03-02T22:00:00Z"},
        {"reason", "Laut Plan"}}},
      {"GET /api/v1/sv/timeclock/history", {}, "?date_from=2026-02-01&date_to=2026-04-30"},
      {"GET /api/v1/sv/timeclock/corrections/pending"},
      {"PATCH /api/v1/sv/timeclock/corrections/{id}/review",
       {{"id", "correction"}},
       "",
       {{"status", "approved"}}},
      {"GET /api/v1/sv/timeclock/export/lohn", {}, "?date_from=2026-02-01&date_to=2026-03-31"},
      {"GET /api/v1/sv/lohnauswertung", {}, "?month=2026-03"},
      {"GET /api/v1/sv/payroll/summary", {}, "?month=3&year=2026"},
      {"PATCH /api/v1/sv/payroll/config/{id}", {{"id", "member"}}, "", {{"monthly_salary", 2000}, {"confirm_rate", true}}},
      {"GET /api/v1/sv/invites"},
      {"GET /api/v1/sv/staff/{id}/documents", {{"id", "member"}}},
      {"POST /api/v1/sv/cms/upload"},  // a form of the caller's venue's member, refused for another's
      {"DELETE /api/v1/sv/staff/documents/{document_id}", {{"document_id", "staff_document"}}},
      {"GET /api/v1/sv/staff/documents/{document_id}/file", {{"document_id", "staff_document"}}},
      {"GET /api/v1/sv/compliance/by-employee"},
      {"GET /api/v1/sv/compliance/by-employee/{id}", {{"id", "member"}}},
      {"GET /api/v1/sv/reports", {}, ""},
      {"GET /api/v1/sv/reports/templates"},
      {"POST /api/v1/sv/reports",
       {},
       "",
       {{"template_id", "{notice template}"},
        {"responses", {{{"field_id", "was"}, {"label", "Was?"}, {"field_type", "text"}, {"value_text", "Glas"}}}}}},
      {"GET /api/v1/sv/reports/{id}", {{"id", "notice"}}},
      {"GET /api/v1/sv/reports/{id}/photos/{response_id}", {{"id", "notice with photo"}, {"response_id", "notice photo"}}},
      {"PATCH /api/v1/sv/reports/{id}", {{"id", "notice"}}, "", {{"priority", "low"}}},
      {"PATCH /api/v1/sv/reports/{id}/status", {{"id", "notice"}}, "", {{"status", "resolved"}}},
      {"GET /api/v1/sv/reports/{id}/comments", {{"id", "notice"}}},
      {"POST /api/v1/sv/reports/{id}/comments", {{"id", "notice"}}, "", {{"content", "Gesehen"}, {"is_internal", true}}},
      {"POST /api/v1/sv/invites", {}, "", {{"role", "staff"}}},  // creates in the caller's venue only
  };
  return probes;
}

const std::vector<RecordKind>& team_record_kinds() {
  // Each query sorts on stable columns and ends with id before LIMIT 1, so repeated runs choose
  // the same record. correction and coverage_request consider only pending rows, which is the
  // status add_correction and add_coverage_request write.
  static const std::vector<RecordKind> kinds{
      {"shift",
       "SELECT id FROM shifts WHERE venue_id = :venue_id ORDER BY shift_date, start_time, "
       "shift_type, id LIMIT 1"},
      {"clock_entry",
       "SELECT id FROM clock_entries WHERE venue_id = :venue_id ORDER BY work_date, clock_in, "
       "staff_id, id LIMIT 1"},
      {"correction",
       "SELECT id FROM clock_corrections WHERE venue_id = :venue_id AND status = 'pending' "
       "ORDER BY created_at, entry_id, id LIMIT 1"},
      {"staff_document", "SELECT id FROM staff_documents WHERE venue_id = :venue_id ORDER BY file_name, id LIMIT 1"},
      {"notice", "SELECT id FROM staff_reports WHERE venue_id = :venue_id ORDER BY submitted_at, id LIMIT 1"},
      {"notice template", "SELECT id FROM report_templates WHERE venue_id = :venue_id ORDER BY name, id LIMIT 1"},
      // The same first photo twice: its notice, and its answer.
      {"notice with photo",
       "SELECT x.report_id AS id FROM report_photos ph JOIN report_responses x ON x.id = ph.response_id "
       "WHERE ph.venue_id = :venue_id ORDER BY ph.response_id LIMIT 1"},
      {"notice photo", "SELECT response_id AS id FROM report_photos WHERE venue_id = :venue_id ORDER BY response_id LIMIT 1"},
      {"coverage_request",
       "SELECT id FROM coverage_requests WHERE venue_id = :venue_id AND status = 'pending' "
       "ORDER BY created_at, shift_id, id LIMIT 1"},
  };
  return kinds;
}

}  // namespace quillet::test
