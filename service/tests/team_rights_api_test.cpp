// Who may call which team route, as one table of roles × routes; then one's
// own time (never one's own review) and another venue's records (404).
#include <gtest/gtest.h>

#include <set>

#include "common/civil_time.hpp"
#include "http/router.hpp"
#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

// Most rows grant exactly these three roles; for such a row every other role of team_roles() is
// expected to get the row's `refused` status.
const std::set<std::string> kManagement{"owner", "super_admin", "manager"};

// Fresh records for one call, so that every allowed call can succeed.
struct Records {
  // The civil day is formatted by format_day. AnotherVenuesRecordsAreNotFound reads the other
  // venue's plan for exactly this day to check its shift.
  std::string day;  // of the shift
  std::string shift;
  // The "server" person is assigned to `shift` in arrange. The unassign and coverage rows act on
  // this same id, so it has to be the one actually assigned.
  std::string assigned_staff;
  // This is a completed clock entry of the bartender; the review and correct rows act on it.
  std::string entry;
  // The correction is filed on a second completed entry of the bartender, not on `entry`. So
  // reviewing the correction and reviewing `entry` act on different entries.
  std::string correction;
  // This is a "release" request by `assigned_staff` for `shift`.
  std::string coverage;
  std::string member;  // a fresh "staff" member to act on
  // The code comes from a "staff" invitation created by the owner. The redeem row sends it
  // together with the venue code "RIGHTS1" of the TeamRights fixture.
  std::string invite_code;
  std::string document;  // of `member`
  std::string notice;  // filed by `member`, so no role of the table is its author
  // The template id is read back from `notice` as the owner sees it. The "file a notice" row files
  // a new notice with it.
  std::string notice_template;
  std::string notice_photo;  // a photo answer of `notice`
};

// Each call gets a shift on a day of its own, so that the same person can be
// assigned to all of them.
Records arrange(TestService& service, const TeamVenue& v) {
  // The counter is static, so it keeps running across every call of arrange in the process, also
  // across tests and venues. The first call gets 2031-01-01, the second 2031-01-02, and so on.
  static int days = 0;
  Records r;
  const auto& worker = v.person("bartender");
  // parse_day yields a day number, and adding an int moves by whole days. For example, the third
  // call gives 2031-01-01 + 2, formatted as "2031-01-03".
  r.day = common::format_day(*common::parse_day("2031-01-01") + days++);
  r.shift = create_shift(service, v, r.day, "18:00", "23:00");
  r.assigned_staff = v.person("server").id;
  // The server is assigned before publishing, so the shift every role reads is published and
  // carries the server. Non-management roles get 404 on a draft's available staff, so the
  // "available staff" row needs the publish.
  assign(service, v, r.shift, r.assigned_staff);
  publish(service, v, r.shift);
  // This adds a completed entry dated 2025-05-10, 16:00–21:00 UTC. Per the review rule in
  // team_rules_test, "completed" can be approved, while an "open" entry would be refused.
  r.entry = add_clock_entry(service, v, worker.id, std::nullopt, "2025-05-10",
                            "2025-05-10T16:00:00Z", "2025-05-10T21:00:00Z", "completed");
  const std::string corrected =
      add_clock_entry(service, v, worker.id, std::nullopt, "2025-05-11", "2025-05-11T16:00:00Z",
                      "2025-05-11T21:00:00Z", "completed");
  // The proposed times are 16:00–22:00, one hour longer than the corrected entry's 16:00–21:00.
  r.correction = add_correction(service, v, corrected, worker.id, "2025-05-11T16:00:00Z",
                                "2025-05-11T22:00:00Z", "Länger geblieben");
  // The "coverage decision" row denies this request. AnotherVenuesRecordsAreNotFound tries to
  // approve the other venue's request.
  r.coverage = add_coverage_request(service, v, r.shift, "release", r.assigned_staff);
  // A separate static counter gives each new member a distinct number string: 650000, 650001, and
  // so on.
  static int hired = 0;
  r.member = service.add_member(v.id, "staff", std::to_string(650000 + hired++), "Neu").id;
  // The notice is filed by the fresh member, who is none of the table's roles. This is why the
  // notice rows can expect 404 from non-management.
  r.notice = add_notice(service, v, r.member);
  // The owner reads the notice only to learn which template it was filed with.
  r.notice_template = service.get("/api/v1/sv/reports/" + r.notice, v.token("owner")).json()["template_id"];
  r.notice_photo = add_notice_photo(service, v, r.notice);
  // This is a multipart PDF upload for `member` of kind "vertrag", sent with the owner's token.
  // The "download a document" and "delete a document" rows act on the returned id.
  r.document = service.request("POST", "/api/v1/sv/cms/upload", pdf_form(r.member, "vertrag", "Vertrag.pdf", "%PDF-1.4 x"),
                               {kUploadHeaders[0], {"Authorization", bearer(v.token("owner"))}})
                   .json()["id"];
  // The invitation is created fresh on each call, so each role's redeem gets an unused code.
  r.invite_code = service.post("/api/v1/sv/invites", {{"role", "staff"}}, v.token("owner")).json()["code"];
  // Everyone has a new number waiting, so that confirming one's own can succeed.
  service.with_venue(v.id, [](store::VenueDb& db) {
    // The SQL runs directly against the venue's store, not through the API, and sets a pending
    // number for every staff row of the venue. Because arrange runs before every call, a number
    // confirmed by an earlier call is pending again.
    db.exec("UPDATE staff SET phone_pending = '+49 151 0000' WHERE venue_id = :venue_id");
  });
  return r;
}

// `path` is relative to "/api/v1/sv"; send adds that prefix and may carry a query string.
struct Call {
  std::string method;
  std::string path;
  // A null body (from `{}`) is sent by send as an empty JSON object.
  nlohmann::json body;
  std::string form = {};  // a multipart upload instead of the JSON body
};

// This is one row of the role × route table: who may call, how to build the call, and what
// everyone else gets.
struct RouteCase {
  const char* name;
  std::set<std::string> allowed;  // empty: every signed-in role
  // This is a plain function pointer, so each row's lambda captures nothing and builds its call
  // from the fresh Records alone.
  Call (*call)(const Records&);
  // What the others get: 403, or 404 where a route serves everyone but the
  // record is another person's (a notice: management's, or its author's).
  int refused = 403;
};

// Each row's method and path must match a registered route of the "team" subsystem, or
// TheTableHasARowForEveryTeamRoute fails.
const RouteCase kRoutes[] = {
    {"list shifts",
     {},
     [](const Records&) {
       return Call{"GET", "/shifts?date_from=2030-05-01&date_to=2030-05-31", {}};
     }},
    {"available staff",
     {},
     [](const Records& r) {
       // Non-management roles only get 200 here because arrange publishes the shift; for a draft
       // they would get 404.
       return Call{"GET", "/shifts/" + r.shift + "/available-staff", {}};
     }},
    {"absences",
     {},
     [](const Records&) {
       return Call{"GET", "/absences?year=2030", {}};
     }},
    {"create shift", kManagement,
     [](const Records&) {
       return Call{"POST",
                   "/shifts",
                   {{"shift_type", "Service"},
                    {"start_time", "10:00"},
                    {"end_time", "14:00"},
                    {"shift_date", "2030-05-12"}}};
     }},
    {"update shift", kManagement,
     [](const Records& r) {
       // Version 1 is the version arrange leaves the shift at, so allowed roles succeed. A stale
       // version would be refused with 409 instead of a rights status.
       return Call{"PATCH", "/shifts/" + r.shift, {{"version", 1}, {"start_time", "17:00"}}};
     }},
    {"publish shift", kManagement,
     [](const Records& r) {
       // The shift is already published; an allowed role is still expected to get 2xx when
       // publishing it again.
       return Call{"POST", "/shifts/" + r.shift + "/publish", {}};
     }},
    {"assign shift", kManagement,
     [](const Records& r) {
       // The server is already on this shift from arrange; allowed roles still expect a 2xx
       // answer.
       return Call{"POST", "/shifts/" + r.shift + "/assign", {{"staff_id", r.assigned_staff}}};
     }},
    {"unassign shift", kManagement,
     [](const Records& r) {
       return Call{"DELETE", "/shifts/" + r.shift + "/assign/" + r.assigned_staff, {}};
     }},
    {"delete shift", kManagement,
     [](const Records& r) {
       // This delete succeeds for each allowed role because every call gets its own shift from
       // arrange.
       return Call{"DELETE", "/shifts/" + r.shift, {}};
     }},
    {"coverage list", kManagement,
     [](const Records&) {
       return Call{"GET", "/coverage-requests", {}};
     }},
    {"coverage decision", kManagement,
     [](const Records& r) {
       return Call{"PATCH", "/coverage-requests/" + r.coverage, {{"action", "deny"}}};
     }},
    {"working time", kManagement,
     [](const Records&) {
       return Call{"GET", "/arbeitszeiten?from=2025-05-05&to=2025-05-11", {}};
     }},
    {"pending review", kManagement,
     [](const Records&) {
       return Call{"GET", "/timeclock/pending-review", {}};
     }},
    {"review entry", kManagement,
     [](const Records& r) {
       // The entry is "completed", which approve turns into "approved".
       return Call{"PATCH", "/timeclock/" + r.entry + "/review", {{"status", "approved"}}};
     }},
    {"correct entry", kManagement,
     [](const Records& r) {
       // The correction moves clock-out from 21:00 to 21:30 on the completed entry.
       return Call{"PATCH",
                   "/timeclock/" + r.entry + "/correct",
                   {{"clock_in", "2025-05-10T16:00:00Z"},
                    {"clock_out", "2025-05-10T21:30:00Z"},
                    {"reason", "Laut Plan"}}};
     }},
    {"clock history", kManagement,
     [](const Records&) {
       return Call{"GET", "/timeclock/history", {}};
     }},
    {"pending corrections", kManagement,
     [](const Records&) {
       return Call{"GET", "/timeclock/corrections/pending", {}};
     }},
    {"review correction", kManagement,
     [](const Records& r) {
       // The correction belongs to the bartender's second entry, so the reviewing role never
       // decides on its own time.
       return Call{
           "PATCH", "/timeclock/corrections/" + r.correction + "/review", {{"status", "approved"}}};
     }},
    {"create absence for someone", kManagement,
     [](const Records& r) {
       // The absence is for the fresh member, never for the caller, so this row tests acting for
       // someone else.
       return Call{"POST",
                   "/absences",
                   {{"staff_id", r.member},
                    {"type", "krank"},
                    {"start_date", "2030-05-04"},
                    {"end_date", "2030-05-05"}}};
     }},
    {"availabilities",
     {},
     [](const Records&) {
       return Call{"GET", "/availabilities?date_from=2030-05-01&date_to=2030-05-31", {}};
     }},
    {"set someone's availability", kManagement,
     [](const Records& r) {
       return Call{"POST", "/availabilities", {{"staff_id", r.member}, {"date", "2030-05-04"}, {"type", "partial"}}};
     }},
    {"staff list",
     {},
     [](const Records&) {
       return Call{"GET", "/staff/list", {}};
     }},
    {"staff profile", kManagement,
     [](const Records& r) {
       return Call{"GET", "/staff/" + r.member + "/profile", {}};
     }},
    {"hire a member", kManagement,
     [](const Records&) {
       // Unlike most rows, this one needs no record from arrange.
       return Call{"POST", "/owner/staff", {{"display_name", "Neue Kraft"}, {"role", "staff"}}};
     }},
    {"PIN suggestion", kManagement,
     [](const Records&) {
       return Call{"POST", "/owner/staff/pin-suggestion", {}};
     }},
    {"edit master data", kManagement,
     [](const Records& r) {
       return Call{"PATCH", "/owner/staff/" + r.member, {{"address_city", "Köln"}}};
     }},
    {"withdraw pending phone", kManagement,
     [](const Records& r) {
       return Call{"DELETE", "/owner/staff/" + r.member + "/phone-pending", {}};
     }},
    {"confirm own phone",
     {},
     [](const Records&) {
       // Every signed-in role confirms its own number, which arrange left pending for each staff
       // row.
       return Call{"POST", "/staff/me/phone-confirm", {}};
     }},
    {"deactivate", kManagement,
     [](const Records& r) {
       return Call{"POST", "/owner/staff/" + r.member + "/deactivate", {}};
     }},
    {"reactivate",
     {"owner", "super_admin"},
     [](const Records& r) {
       // The manager is not listed here, so the manager gets 403 like the other roles outside the
       // set.
       return Call{"POST", "/owner/staff/" + r.member + "/reactivate", {}};
     }},
    {"grant a role",
     {"owner", "super_admin"},
     [](const Records& r) {
       // Granting a role is open to the same two roles as reactivation.
       return Call{"POST", "/staff/" + r.member + "/role", {{"role", "finance"}}};
     }},
    {"merchandise access", kManagement,
     [](const Records& r) {
       return Call{"POST", "/staff/" + r.member + "/warenwirtschaft-access", {{"granted", true}}};
     }},
    {"invitations", kManagement,
     [](const Records&) {
       return Call{"GET", "/invites", {}};
     }},
    {"create invitation", kManagement,
     [](const Records&) {
       return Call{"POST", "/invites", {{"role", "staff"}}};
     }},
    {"redeem invitation (no token needed)",
     {},
     [](const Records& r) {
       // The static counter gives each redeem a new pin string: 660000, 660001, and so on. The
       // venue code must match the fixture's "RIGHTS1".
       static int n = 0;
       return Call{"POST",
                   "/invites/redeem",
                   {{"venue_code", "RIGHTS1"},
                    {"code", r.invite_code},
                    {"display_name", "Neu Eingeladen"},
                    {"pin", std::to_string(660000 + n++)}}};
     }},
    {"payroll evaluation",
     {"owner", "super_admin", "manager", "buchhaltung"},
     [](const Records&) {
       // "buchhaltung" joins management only on the three payroll read rows.
       return Call{"GET", "/lohnauswertung?month=2030-05", {}};
     }},
    {"payroll summary",
     {"owner", "super_admin", "manager", "buchhaltung"},
     [](const Records&) {
       return Call{"GET", "/payroll/summary?month=5&year=2030", {}};
     }},
    {"pay configuration", kManagement,
     [](const Records& r) {
       return Call{"PATCH", "/payroll/config/" + r.member, {{"monthly_salary", 2500}, {"confirm_rate", true}}};
     }},
    {"staff documents", kManagement,
     [](const Records& r) {
       return Call{"GET", "/staff/" + r.member + "/documents", {}};
     }},
    {"upload a document", kManagement,
     [](const Records& r) {
       // A non-empty `form` makes send use the multipart path, so the empty JSON body is ignored.
       return Call{"POST", "/cms/upload", {}, pdf_form(r.member, "amtlich", "Zeugnis.pdf", "%PDF-1.7 y")};
     }},
    {"download a document", kManagement,
     [](const Records& r) {
       return Call{"GET", "/staff/documents/" + r.document + "/file", {}};
     }},
    {"delete a document", kManagement,
     [](const Records& r) {
       // Every call gets its own uploaded document from arrange, so each allowed role deletes a
       // different one.
       return Call{"DELETE", "/staff/documents/" + r.document, {}};
     }},
    {"compliance of all", kManagement,
     [](const Records&) {
       return Call{"GET", "/compliance/by-employee", {}};
     }},
    {"compliance of one", kManagement,
     [](const Records& r) {
       return Call{"GET", "/compliance/by-employee/" + r.member, {}};
     }},
    {"notices",
     {},
     [](const Records&) {
       return Call{"GET", "/reports?status=new", {}};
     }},
    {"notice templates",
     {},
     [](const Records&) {
       return Call{"GET", "/reports/templates", {}};
     }},
    {"file a notice",
     {},
     [](const Records& r) {
       // The responses array holds one text answer.
       return Call{"POST",
                   "/reports",
                   {{"template_id", r.notice_template},
                    {"responses", {{{"field_id", "what"}, {"label", "Was?"}, {"field_type", "text"}, {"value_text", "Glas zerbrochen"}}}}}};
     }},
    {"another's notice photo", kManagement,
     [](const Records& r) {
       // Non-management roles may use the route, but the notice is another person's, so they get
       // 404 rather than 403.
       return Call{"GET", "/reports/" + r.notice + "/photos/" + r.notice_photo, {}};
     },
     404},
    {"another's notice", kManagement,  // one's own: team_notices_api_test
     [](const Records& r) {
       return Call{"GET", "/reports/" + r.notice, {}};
     },
     404},
    {"notice priority", kManagement,
     [](const Records& r) {
       // Changing priority has no 404 override, so roles outside management get the default 403.
       return Call{"PATCH", "/reports/" + r.notice, {{"priority", "high"}}};
     }},
    {"notice status", kManagement,
     [](const Records& r) {
       return Call{"PATCH", "/reports/" + r.notice + "/status", {{"status", "in_progress"}}};
     }},
    {"notice comments", kManagement,
     [](const Records& r) {
       // The comment rows also answer 404 for a notice the caller cannot see.
       return Call{"GET", "/reports/" + r.notice + "/comments", {}};
     },
     404},
    {"internal comment", kManagement,
     [](const Records& r) {
       return Call{"POST", "/reports/" + r.notice + "/comments", {{"content", "Techniker ist bestellt"}, {"is_internal", true}}};
     },
     404},
    {"payroll workbook",
     {"owner", "super_admin", "manager", "buchhaltung"},
     [](const Records&) {
       // The payroll workbook export is allowed for the same four roles as the other payroll rows.
       return Call{"GET", "/timeclock/export/lohn?period=month", {}};
     }},
};

// The function picks the transport from the call. A non-empty form goes as multipart with the
// upload headers plus the bearer token. GET and DELETE go without a body. Every other method goes
// as JSON, with a null body replaced by `{}`.
HttpResult send(TestService& service, const Call& c, const std::string& token) {
  const std::string target = "/api/v1/sv" + c.path;
  if (!c.form.empty()) {
    Headers headers = kUploadHeaders;
    headers.push_back({"Authorization", bearer(token)});
    return service.request(c.method, target, c.form, headers);
  }
  if (c.method == "GET") return service.get(target, token);
  if (c.method == "DELETE") return service.del(target, token);
  return service.send_json(c.method, target, c.body.is_null() ? nlohmann::json::object() : c.body,
                           token);
}

// The venue code "RIGHTS1" is the one the redeem row sends. Its people get numbers from 600000.
class TeamRights : public ApiTest {
 protected:
  void SetUp() override { v = make_team_venue(service, "RIGHTS1", 600000); }
  TeamVenue v;
};

// arrange runs again for every route and role pair. So a delete, deactivation or decision by one
// call never changes what the next call finds.
TEST_F(TeamRights, EachRoleOnEachRoute) {
  for (const auto& route : kRoutes) {
    for (const auto& role : team_roles()) {
      const Records records = arrange(service, v);
      const Call call = route.call(records);
      // An empty `allowed` set means every role of team_roles() is allowed.
      const bool allowed = route.allowed.empty() || route.allowed.count(role) > 0;
      const auto r = send(service, call, v.token(role));
      if (allowed) {
        // Any 2xx status counts as success, since routes answer 200, 201 or 204.
        EXPECT_TRUE(r.status >= 200 && r.status < 300)
            << route.name << " as " << role << ": " << r.status << " " << r.body;
      } else {
        EXPECT_EQ(r.status, route.refused) << route.name << " as " << role << ": " << r.body;
      }
    }
  }
}

// The table lists every route the team registers: a route without a row
// would have its rights checked by no one.
TEST_F(TeamRights, TheTableHasARowForEveryTeamRoute) {
  // A single arrange is enough here, because the record ids only fill path parameters for
  // matching.
  const Records records = arrange(service, v);
  const http::Router router(service.app().routes());
  std::set<std::string> listed;
  for (const auto& route : kRoutes) {
    const Call call = route.call(records);
    // The query string is cut off before matching. For example, "/shifts?date_from=…" becomes
    // "/api/v1/sv/shifts".
    const std::string path = "/api/v1/sv" + call.path.substr(0, call.path.find('?'));
    const auto match = router.match(call.method, path);
    ASSERT_TRUE(match.route) << route.name << ": " << call.method << " " << path << " is no route";
    EXPECT_EQ(match.route->subsystem, "team") << route.name;
    // Rows are keyed by method plus route template, the same form the loop below builds with
    // full_template. Two rows on one template share one key.
    listed.insert(call.method + " " + match.route_template);
  }
  // Every registered route of subsystem "team" must have a key in `listed`.
  for (const auto& r : service.app().routes().routes()) {
    if (r.subsystem != "team") continue;
    const std::string key = r.method + " " + http::Router::full_template(r);
    EXPECT_TRUE(listed.count(key)) << key << " has no row in the team's role × route table (kRoutes): add one";
  }
}

TEST_F(TeamRights, NoOneDecidesOnTheirOwnTime) {
  const auto& manager = v.person("manager");
  // The entry is the manager's own completed entry.
  const std::string own =
      add_clock_entry(service, v, manager.id, std::nullopt, "2025-05-10", "2025-05-10T16:00:00Z",
                      "2025-05-10T21:00:00Z", "completed");
  // The manager files the correction on that own entry.
  const std::string correction = add_correction(service, v, own, manager.id, "2025-05-10T15:00:00Z",
                                                "2025-05-10T23:00:00Z", "Länger geblieben");

  const std::string base = "/api/v1/sv/timeclock/";
  const Call own_calls[] = {
      {"PATCH", "/timeclock/" + own + "/review", {{"status", "approved"}}},
      {"PATCH",
       "/timeclock/" + own + "/correct",
       {{"clock_in", "2025-05-10T15:00:00Z"},
        {"clock_out", "2025-05-10T23:00:00Z"},
        {"reason", "Ich war länger da"}}},
      {"PATCH", "/timeclock/corrections/" + correction + "/review", {{"status", "approved"}}},
  };
  // Each call comes back 403 for the manager, though kRoutes grants the manager all three routes
  // for other people's time.
  for (const auto& call : own_calls) {
    const auto r = send(service, call, v.token("manager"));
    EXPECT_EQ(r.status, 403) << call.path << ": " << r.body;
  }
  // Another manager may.
  EXPECT_EQ(send(service, own_calls[2], v.token("owner")).status, 200);
}

TEST_F(TeamRights, AnotherVenuesRecordsAreNotFound) {
  // This is a second venue with its own code, and its people are numbered from 700000.
  const TeamVenue other = make_team_venue(service, "RIGHTS2", 700000);
  // arrange shares its static counters with the other tests, so this venue's shift gets the next
  // unused day.
  const Records theirs = arrange(service, other);
  // Each call uses a record id of the other venue and is sent with this venue's owner token.
  const Call calls[] = {
      {"GET", "/shifts/" + theirs.shift + "/available-staff", {}},
      {"PATCH", "/shifts/" + theirs.shift, {{"version", 1}, {"start_time", "17:00"}}},
      {"POST", "/shifts/" + theirs.shift + "/publish", {}},
      {"POST", "/shifts/" + theirs.shift + "/assign", {{"staff_id", v.person("server").id}}},
      {"DELETE", "/shifts/" + theirs.shift + "/assign/" + theirs.assigned_staff, {}},
      {"DELETE", "/shifts/" + theirs.shift, {}},
      {"PATCH", "/coverage-requests/" + theirs.coverage, {{"action", "approve"}}},
      {"PATCH", "/timeclock/" + theirs.entry + "/review", {{"status", "approved"}}},
      {"PATCH",
       "/timeclock/" + theirs.entry + "/correct",
       {{"clock_in", "2025-05-10T16:00:00Z"}, {"reason", "x"}}},
      {"PATCH",
       "/timeclock/corrections/" + theirs.correction + "/review",
       {{"status", "approved"}}},
  };
  for (const auto& call : calls) {
    const auto r = send(service, call, v.token("owner"));
    EXPECT_EQ(r.status, 404) << call.method << " " << call.path << ": " << r.body;
  }
  // Their people cannot be put on our shifts either, and lists show nothing of theirs.
  const std::string ours = create_shift(service, v, "2030-05-10", "18:00", "23:00");
  // The answer is 422, not 404, because the shift is ours and only the staff id belongs to the
  // other venue.
  EXPECT_EQ(service
                .post("/api/v1/sv/shifts/" + ours + "/assign",
                      {{"staff_id", other.person("server").id}}, v.token("owner"))
                .status,
            422);
  const auto list =
      service.get("/api/v1/sv/shifts?date_from=2030-05-01&date_to=2030-05-31", v.token("owner"));
  // The one shift listed is `ours` on 2030-05-10.
  ASSERT_EQ(list.json().size(), 1u);
  // pending_count stays 0 even though the other venue's completed entry exists.
  EXPECT_EQ(
      service.get("/api/v1/sv/timeclock/pending-review", v.token("owner")).json()["pending_count"],
      0);
  // The coverage list is empty even though the other venue has a pending request.
  EXPECT_EQ(service.get("/api/v1/sv/coverage-requests", v.token("owner")).json()["requests"].size(),
            0u);
  // And their records are untouched.
  EXPECT_EQ(
      service.get("/api/v1/sv/shifts?date_from=" + theirs.day + "&date_to=" + theirs.day, other.token("owner"))
          .json()[0]["version"],
      1);
}

}  // namespace
}  // namespace quillet::test
