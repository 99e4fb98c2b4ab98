// The team routes over real HTTP on a fresh database: shifts with optimistic
// concurrency, idempotent creation, assignment rules, coverage decisions and
// working hours.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

// This is the base path of every shift route; item routes append "/" and the shift id.
const std::string kShifts = "/api/v1/sv/shifts";

// SetUp builds a fresh venue coded "TEAM1" for each test. The helpers read shifts back through the
// list route, as a browser would.
class TeamApi : public ApiTest {
 protected:
  void SetUp() override { v = make_team_venue(service, "TEAM1", 300000); }

  // This helper lists the shifts dated within [from, to] as the given role, manager unless another
  // role is passed. It uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in
  // functions returning void.
  nlohmann::json shifts_between(const std::string& from, const std::string& to,
                                const std::string& role = "manager") {
    auto r = service.get(kShifts + "?date_from=" + from + "&date_to=" + to, v.token(role));
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json();
  }

  // This helper finds a shift by id by scanning 2020 and 2030, the years these tests use, one
  // calendar year per call, because wider spans such as 2030-01-01 to 2032-01-01 are refused. It
  // returns JSON null when the id is in neither year, as after a delete.
  nlohmann::json shift(const std::string& id) {
    for (const auto& s : shifts_between("2020-01-01", "2020-12-31")) {
      if (s["id"] == id) return s;
    }
    for (const auto& s : shifts_between("2030-01-01", "2030-12-31")) {
      if (s["id"] == id) return s;
    }
    return nullptr;
  }

  TeamVenue v;
};

// One shift goes through its whole life here: created as a draft at version 1, listed, edited
// against its version, published, and deleted. The request's shift_type and shift_date come back
// as arbeitsbereich and date.
TEST_F(TeamApi, ShiftLifecycleWithVersions) {
  auto created = service.post(kShifts,
                              {{"shift_type", "Theke"},
                               {"start_time", "17:00"},
                               {"end_time", "23:00"},
                               {"shift_date", "2030-03-15"},
                               {"required_count", 2},
                               {"break_minutes", 30},
                               {"notes", "Cocktailabend"}},
                              v.token("manager"));
  ASSERT_EQ(created.status, 201) << created.body;
  const auto s = created.json();
  const std::string id = s["id"];
  EXPECT_EQ(s["date"], "2030-03-15");
  EXPECT_EQ(s["status"], "draft");
  EXPECT_EQ(s["version"], 1);
  EXPECT_EQ(s["arbeitsbereich"], "Theke");
  EXPECT_EQ(s["required_count"], 2);
  EXPECT_EQ(s["filled_count"], 0);
  EXPECT_EQ(s["assigned_staff"], nlohmann::json::array());
  EXPECT_EQ(s["notes"], "Cocktailabend");
  EXPECT_EQ(s["break_minutes"], 30);
  // 17:00 to 23:00 gives 360 minutes, so duration_minutes does not subtract the 30-minute break.
  EXPECT_EQ(s["duration_minutes"], 360);

  // The range is inclusive; a draft is management's until published (the
  // other roles' view: team_plan_visibility_api_test).
  auto listed = shifts_between("2030-03-15", "2030-03-15", "manager");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["id"], id);
  EXPECT_TRUE(shifts_between("2030-03-16", "2030-03-20").empty());

  // Every PATCH must carry the version it last read, and each accepted PATCH raises the version by
  // one (1 becomes 2 here).
  const std::string path = kShifts + "/" + id;
  auto updated = service.patch(
      path, {{"version", 1}, {"start_time", "18:00"}, {"end_time", "23:30"}, {"notes", "Neu"}},
      v.token("manager"));
  ASSERT_EQ(updated.status, 200) << updated.body;
  EXPECT_EQ(updated.json()["version"], 2);
  EXPECT_EQ(updated.json()["start_time"], "18:00");
  EXPECT_EQ(updated.json()["notes"], "Neu");

  // A second browser still holding version 1, and a client that never read
  // a version, both meet the change made meanwhile.
  for (int stale : {1, 0}) {
    // Both 1 (outdated) and 0 (never read) differ from the current 2. Each gets 409 with the
    // German "zwischenzeitlich" message, and the shift keeps start_time 18:00.
    auto conflict =
        service.patch(path, {{"version", stale}, {"start_time", "19:00"}}, v.token("owner"));
    EXPECT_EQ(conflict.status, 409) << "version " << stale;
    EXPECT_NE(conflict.detail().find("zwischenzeitlich"), std::string::npos);
  }
  EXPECT_EQ(shift(id)["start_time"], "18:00");

  // The edit form always sends its notes: an emptied field clears them.
  auto cleared = service.patch(path, {{"version", 2}, {"notes", ""}}, v.token("manager"));
  ASSERT_EQ(cleared.status, 200) << cleared.body;
  EXPECT_TRUE(cleared.json()["notes"].is_null());
  // Without notes in the request they stay as they are.
  service.patch(path, {{"version", 3}, {"notes", "Bleibt"}}, v.token("manager"));
  auto kept = service.patch(path, {{"version", 4}, {"end_time", "23:45"}}, v.token("manager"));
  EXPECT_EQ(kept.json()["notes"], "Bleibt");

  // Publishing takes no body and moves the status from "draft" to "confirmed".
  auto published = service.post(path + "/publish", nlohmann::json(), v.token("manager"));
  ASSERT_EQ(published.status, 200) << published.body;
  EXPECT_EQ(published.json()["status"], "confirmed");

  // After deletion, a second delete and a PATCH at the next version (5) both get 404, and the
  // day's list is empty, so the shift is gone rather than only marked.
  EXPECT_EQ(service.del(path, v.token("manager")).status, 204);
  EXPECT_EQ(service.del(path, v.token("manager")).status, 404);
  EXPECT_EQ(service.patch(path, {{"version", 5}}, v.token("manager")).status, 404);
  EXPECT_TRUE(shifts_between("2030-03-15", "2030-03-15").empty());
}

// Each case starts from a valid body and spoils one field; the 422 must name that field in
// detail.field. "2030-02-30" is well formed but is no real date, and "2" is a string where a
// number is expected. A 300-minute break is refused against the 300 minutes of 18:00 to 23:00.
TEST_F(TeamApi, RefusesBadShiftInputNamingTheField) {
  const nlohmann::json good{{"shift_type", "Service"}, {"start_time", "18:00"},
                            {"end_time", "23:00"},     {"shift_date", "2030-03-15"},
                            {"required_count", 1},     {"break_minutes", 30}};
  struct Case {
    const char* field;
    nlohmann::json value;  // null removes the field
  } cases[] = {
      {"shift_type", nullptr}, {"shift_type", "   "},        {"start_time", "25:00"},
      {"end_time", "7 Uhr"},   {"shift_date", "15.03.2030"}, {"shift_date", "2030-02-30"},
      {"required_count", 0},   {"required_count", "2"},      {"break_minutes", -5},
      {"break_minutes", 300},  // longer than the 5-hour shift
  };
  for (const auto& c : cases) {
    nlohmann::json body = good;
    // A null case value means "leave the field out", so no case can send an explicit null.
    if (c.value.is_null()) {
      body.erase(c.field);
    } else {
      body[c.field] = c.value;
    }
    auto r = service.post(kShifts, body, v.token("manager"));
    EXPECT_EQ(r.status, 422) << c.field << " = " << c.value << ": " << r.body;
    // The field is checked only when the status matched, so a wrong status is reported once
    // instead of also failing the detail lookup.
    if (r.status == 422) {
      EXPECT_EQ(r.json()["detail"]["field"], c.field) << r.body;
    }
  }
  // None of the refused posts may have stored a shift.
  EXPECT_TRUE(shifts_between("2030-03-15", "2030-03-15").empty());

  // Listing rules: both bounds are required, from may not come after to, dates must be zero-padded
  // ISO dates, and a span of two years is too wide, while a single month passes.
  struct RangeCase {
    std::string query;
    int status;
  } ranges[] = {
      {"", 422},
      {"?date_from=2030-03-15", 422},
      {"?date_from=2030-03-20&date_to=2030-03-15", 422},
      {"?date_from=2030-01-01&date_to=2032-01-01", 422},
      {"?date_from=2030-3-1&date_to=2030-03-15", 422},
      {"?date_from=2030-03-01&date_to=2030-03-31", 200},
  };
  for (const auto& c : ranges) {
    EXPECT_EQ(service.get(kShifts + c.query, v.token("manager")).status, c.status) << c.query;
  }
}

// With a request_key, posting the same body again returns the first shift with 200 instead of
// creating a second one. A new key or no key creates a new shift, which gives 3 shifts over 16 and
// 17 March.
TEST_F(TeamApi, RetriedCreationWithTheSameKeyCreatesNoDuplicate) {
  const nlohmann::json body{{"shift_type", "Kasse"},
                            {"start_time", "19:00"},
                            {"end_time", "01:00"},
                            {"shift_date", "2030-03-16"},
                            {"required_count", 1},
                            {"break_minutes", 30},
                            {"request_key", "dlg-7f3a:2030-03-16"}};
  auto first = service.post(kShifts, body, v.token("manager"));
  ASSERT_EQ(first.status, 201) << first.body;
  auto retry = service.post(kShifts, body, v.token("manager"));
  ASSERT_EQ(retry.status, 200) << retry.body;
  EXPECT_EQ(retry.json()["id"], first.json()["id"]);
  EXPECT_EQ(shifts_between("2030-03-16", "2030-03-16").size(), 1u);

  nlohmann::json next_day = body;
  next_day["shift_date"] = "2030-03-17";
  next_day["request_key"] = "dlg-7f3a:2030-03-17";
  EXPECT_EQ(service.post(kShifts, next_day, v.token("manager")).status, 201);
  nlohmann::json without_key = body;
  without_key.erase("request_key");
  // This body matches the first one except that it has no key, and it still creates a second shift
  // on the 16th, so duplicates are recognised by the key and not by the content.
  EXPECT_EQ(service.post(kShifts, without_key, v.token("manager")).status, 201);
  EXPECT_EQ(shifts_between("2030-03-16", "2030-03-17").size(), 3u);
}

// An end earlier than the start runs into the next day: 22:00 to 02:00 gives 240 minutes, ending
// on the 16th. The shift is listed only under the 15th, the day it starts.
TEST_F(TeamApi, NightShiftsRunIntoTheNextDay) {
  const std::string id = create_shift(service, v, "2030-03-15", "22:00", "02:00");
  const auto s = shift(id);
  EXPECT_EQ(s["duration_minutes"], 240);
  EXPECT_EQ(s["start"], "2030-03-15T22:00:00");
  EXPECT_EQ(s["end"], "2030-03-16T02:00:00");
  EXPECT_EQ(s["date"], "2030-03-15");  // listed on the day it starts
  EXPECT_TRUE(shifts_between("2030-03-16", "2030-03-16").empty());
}

// The 02:00 to 08:00 shift on the 16th is the one checked. The staff member is sick on the 15th
// and 16th, and the bartender works 22:00 to 03:00 from the 15th, which overlaps it from 02:00 to
// 03:00.
TEST_F(TeamApi, AvailableStaffAndAssignmentFollowTheSameRules) {
  const auto& free_member = v.person("server");
  const auto& absent = v.person("staff");
  const auto& night_worker = v.person("bartender");
  const auto inactive = service.add_member(v.id, "server", "399999", "Tim", "Ehemalig", false);
  add_absence(service, v, absent.id, "krank", "2030-03-15", "2030-03-16");
  // The previous evening's bar shift runs until 03:00 on the shift's day.
  const std::string night = create_shift(service, v, "2030-03-15", "22:00", "03:00");
  assign(service, v, night, night_worker.id);
  const std::string early = create_shift(service, v, "2030-03-16", "02:00", "08:00", "Backoffice");

  // Management reads why (health data); other roles only that someone is away.
  auto r = service.get(kShifts + "/" + early + "/available-staff", v.token("manager"));
  ASSERT_EQ(r.status, 200) << r.body;
  std::map<std::string, nlohmann::json> by_id;
  // Entries are keyed by id so the checks do not depend on the order of the list.
  for (const auto& e : r.json()) by_id[e["id"]] = e;
  EXPECT_EQ(by_id.count(inactive.id), 0u) << "inactive members are not offered";
  EXPECT_EQ(by_id.at(free_member.id)["is_available"], true);
  EXPECT_EQ(by_id.at(absent.id)["is_available"], false);
  // Management sees the absence kind in the reason, in the capitalised form "Krank".
  EXPECT_NE(by_id.at(absent.id)["reason"].get<std::string>().find("Krank"), std::string::npos);
  EXPECT_EQ(by_id.at(night_worker.id)["is_available"], false);
  // The reason for a double booking names the start time, 22:00, of the shift already held.
  EXPECT_NE(by_id.at(night_worker.id)["reason"].get<std::string>().find("22:00"),
            std::string::npos);

  // Assigning applies the same rules as the availability list. Absent, double-booked and inactive
  // members get 409 with a German reason, and a well-formed id that belongs to no member gets 422
  // "Unbekannt".
  struct Case {
    std::string staff_id;
    int status;
    const char* says;
  } cases[] = {
      {absent.id, 409, "Abwesend"},
      {night_worker.id, 409, "Bereits eingeplant"},
      {inactive.id, 409, "aktiv"},
      {"0123456789abcdef0123456789abcdef", 422, "Unbekannt"},
  };
  for (const auto& c : cases) {
    auto refused = service.post(kShifts + "/" + early + "/assign", {{"staff_id", c.staff_id}},
                                v.token("manager"));
    EXPECT_EQ(refused.status, c.status) << refused.body;
    EXPECT_NE(refused.detail().find(c.says), std::string::npos) << refused.body;
  }

  // Assigning the same member twice still leaves one assignee and a filled_count of 1. staff_id
  // mirrors that single assignee.
  assign(service, v, early, free_member.id);
  assign(service, v, early, free_member.id);  // repeated: changes nothing
  auto s = shift(early);
  ASSERT_EQ(s["assigned_staff"].size(), 1u);
  EXPECT_EQ(s["assigned_staff"][0]["id"], free_member.id);
  EXPECT_EQ(s["filled_count"], 1);
  EXPECT_EQ(s["staff_id"], free_member.id);

  // Now taken, the member is no longer available for an overlapping shift.
  const std::string overlapping = create_shift(service, v, "2030-03-16", "07:00", "12:00");
  auto second = service.post(kShifts + "/" + overlapping + "/assign",
                             {{"staff_id", free_member.id}}, v.token("manager"));
  EXPECT_EQ(second.status, 409) << second.body;

  // Moving a shift to someone else: unassign, then assign.
  const std::string unassign = kShifts + "/" + early + "/assign/" + free_member.id;
  // Unassigning answers 200 once and then 404. Afterwards the member is free, so the assignment to
  // the overlapping shift that was refused with 409 now succeeds.
  EXPECT_EQ(service.del(unassign, v.token("manager")).status, 200);
  EXPECT_EQ(service.del(unassign, v.token("manager")).status, 404);
  EXPECT_EQ(shift(early)["filled_count"], 0);
  EXPECT_EQ(service
                .post(kShifts + "/" + overlapping + "/assign", {{"staff_id", free_member.id}},
                      v.token("manager"))
                .status,
            200);
}

// Moving a shift to another day takes its people along: refused, with the
// reason, when one of them cannot work then; the shift stays where it was.
TEST_F(TeamApi, MovingAShiftToAnotherDayChecksItsPeople) {
  const auto& worker = v.person("server");
  const std::string id = create_shift(service, v, "2030-03-15", "18:00", "23:00");
  assign(service, v, id, worker.id);
  add_absence(service, v, worker.id, "urlaub", "2030-03-17", "2030-03-17");
  const std::string path = kShifts + "/" + id;
  // The version is read once and reused: neither the refused move nor the 422 raises it, so the
  // successful move at that same version passes and ends at version + 1.
  const int version = shift(id)["version"];

  // The worker is on vacation on the 17th, so the move is refused with 409 "Abwesend" and the
  // shift stays on the 15th.
  auto refused = service.patch(path, {{"version", version}, {"shift_date", "2030-03-17"}}, v.token("manager"));
  EXPECT_EQ(refused.status, 409) << refused.body;
  EXPECT_NE(refused.detail().find("Abwesend"), std::string::npos) << refused.body;
  EXPECT_EQ(shift(id)["date"], "2030-03-15");

  // Dates in the German day.month.year form are refused with 422 here too.
  EXPECT_EQ(service.patch(path, {{"version", version}, {"shift_date", "17.03.2030"}}, v.token("manager")).status,
            422);

  auto moved = service.patch(path, {{"version", version}, {"shift_date", "2030-03-16"}}, v.token("manager"));
  ASSERT_EQ(moved.status, 200) << moved.body;
  EXPECT_EQ(moved.json()["date"], "2030-03-16");
  EXPECT_EQ(moved.json()["assigned_staff"][0]["id"], worker.id);
  EXPECT_EQ(moved.json()["version"], version + 1);
}

// Filtered by staff_id, the list holds only that member's shifts within the range, in date order:
// alone (4 May) before both (5 May). The June shift falls outside the range.
TEST_F(TeamApi, OneMembersShiftsAndEveryAssigneeInOrder) {
  const auto& first = v.person("server");
  const auto& second = v.person("bartender");
  const std::string alone = create_shift(service, v, "2030-05-04", "10:00", "14:00");
  const std::string both = create_shift(service, v, "2030-05-05", "17:00", "23:00");
  const std::string nobody = create_shift(service, v, "2030-05-05", "10:00", "14:00");
  const std::string later = create_shift(service, v, "2030-06-01", "10:00", "14:00");
  assign(service, v, alone, first.id);
  assign(service, v, both, second.id);
  assign(service, v, both, first.id);
  assign(service, v, later, first.id);

  auto mine = service.get(kShifts + "?date_from=2030-05-01&date_to=2030-05-31&staff_id=" + first.id,
                          v.token("manager"));
  ASSERT_EQ(mine.status, 200) << mine.body;
  std::vector<std::string> ids;
  for (const auto& s : mine.json()) ids.push_back(s["id"]);
  EXPECT_EQ(ids, (std::vector<std::string>{alone, both}));

  std::map<std::string, std::vector<std::string>> assignees;
  for (const auto& s : shifts_between("2030-05-01", "2030-05-31")) {
    for (const auto& a : s["assigned_staff"]) assignees[s["id"]].push_back(a["id"]);
  }
  // Assignees are listed in the order they were added: the bartender was assigned to "both" before
  // the server.
  EXPECT_EQ(assignees[both], (std::vector<std::string>{second.id, first.id})) << "in the order assigned";
  EXPECT_EQ(assignees[alone], (std::vector<std::string>{first.id}));
  // The unassigned shift is listed with no assignees, while the June shift never appears in the
  // May list at all.
  EXPECT_TRUE(assignees[nobody].empty());
  EXPECT_EQ(assignees.count(later), 0u);
}

// Absences come back with start_date, date_to and absence_type, names that differ from the route
// used to create them. The July absence is listed before the December one.
TEST_F(TeamApi, AbsencesByYearAndRange) {
  add_absence(service, v, v.person("staff").id, "urlaub", "2030-07-01", "2030-07-14");
  add_absence(service, v, v.person("server").id, "krank", "2030-12-30", "2031-01-02");
  auto year = service.get("/api/v1/sv/absences?year=2030", v.token("manager"));
  ASSERT_EQ(year.status, 200) << year.body;
  ASSERT_EQ(year.json().size(), 2u);
  EXPECT_EQ(year.json()[0]["staff_id"], v.person("staff").id);
  EXPECT_EQ(year.json()[0]["start_date"], "2030-07-01");
  EXPECT_EQ(year.json()[0]["date_to"], "2030-07-14");
  EXPECT_EQ(year.json()[0]["absence_type"], "urlaub");
  // An absence across New Year belongs to both years.
  EXPECT_EQ(service.get("/api/v1/sv/absences?year=2031", v.token("staff")).json().size(), 1u);
  auto range =
      service.get("/api/v1/sv/absences?date_from=2030-07-14&date_to=2030-07-20", v.token("staff"));
  // Only the vacation touches 14 to 20 July, and only on its last day, so the range counts both
  // ends.
  EXPECT_EQ(range.json().size(), 1u);
  auto one = service.get("/api/v1/sv/absences?year=2030&staff_id=" + v.person("server").id,
                         v.token("manager"));
  ASSERT_EQ(one.json().size(), 1u);
  EXPECT_EQ(one.json()[0]["absence_type"], "krank");
  EXPECT_EQ(service.get("/api/v1/sv/absences?year=zwanzig", v.token("staff")).status, 422);
}

// Approving a release moves the shift from giver to taker. Approving a claim is refused while the
// claimant works 17:00 to 22:00 against the open shift's 18:00 to 23:00, and the claim stays
// pending.
TEST_F(TeamApi, CoverageDecisionsMoveTheShift) {
  const auto& giver = v.person("bartender");
  const auto& taker = v.person("server");
  const auto& busy = v.person("staff");
  const std::string bar = create_shift(service, v, "2030-03-15", "18:00", "23:00");
  assign(service, v, bar, giver.id);
  const std::string open_shift = create_shift(service, v, "2030-03-16", "18:00", "23:00");
  const std::string other = create_shift(service, v, "2030-03-16", "17:00", "22:00");
  assign(service, v, other, busy.id);

  // Every request in this test gives the same reason, "Familienfeier", which the list must show.
  auto add = [&](const std::string& shift_id, const char* type, const std::string& requester,
                 std::optional<std::string> claimant) {
    return add_coverage_request(service, v, shift_id, type, requester, claimant, "Familienfeier");
  };
  const std::string release = add(bar, "release", giver.id, taker.id);
  const std::string claim = add(open_shift, "claim", busy.id, std::nullopt);
  const std::string denied = add(open_shift, "claim", taker.id, std::nullopt);

  auto listed = service.get("/api/v1/sv/coverage-requests", v.token("manager"));
  ASSERT_EQ(listed.status, 200) << listed.body;
  // The list is wrapped under "requests". With all three pending, the release, which was filed
  // first, comes first.
  const auto requests = listed.json()["requests"];
  ASSERT_EQ(requests.size(), 3u);
  const auto& first = requests[0];
  EXPECT_EQ(first["status"], "pending");
  EXPECT_EQ(first["request_type"], "release");
  EXPECT_EQ(first["requester_name"], giver.display_name);
  EXPECT_EQ(first["shift_date"], "2030-03-15");
  EXPECT_EQ(first["start_time"], "18:00");
  EXPECT_EQ(first["reason"], "Familienfeier");

  const std::string base = "/api/v1/sv/coverage-requests/";
  auto approved = service.patch(base + release, {{"action", "approve"}}, v.token("manager"));
  ASSERT_EQ(approved.status, 200) << approved.body;
  auto moved = shift(bar)["assigned_staff"];
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0]["id"], taker.id);

  // The claimant already works an overlapping shift: refused with the reason,
  // and the request stays open.
  auto clash = service.patch(base + claim, {{"action", "approve"}}, v.token("manager"));
  EXPECT_EQ(clash.status, 409) << clash.body;
  EXPECT_NE(clash.detail().find("Bereits eingeplant"), std::string::npos);
  EXPECT_EQ(shift(open_shift)["filled_count"], 0);

  auto deny = service.patch(base + denied, {{"action", "deny"}, {"manager_notes", "Schon besetzt"}},
                            v.token("manager"));
  ASSERT_EQ(deny.status, 200) << deny.body;
  EXPECT_EQ(deny.json()["status"], "denied");
  EXPECT_EQ(deny.json()["manager_notes"], "Schon besetzt");
  // A request that has been decided cannot be decided again: approving the denied one gives 409.
  EXPECT_EQ(service.patch(base + denied, {{"action", "approve"}}, v.token("manager")).status, 409);
  // An unknown action gives 422 and an unknown request id gives 404; neither changes the pending
  // claim.
  EXPECT_EQ(service.patch(base + claim, {{"action", "maybe"}}, v.token("manager")).status, 422);
  EXPECT_EQ(service.patch(base + "nope", {{"action", "deny"}}, v.token("manager")).status, 404);

  auto after = service.get("/api/v1/sv/coverage-requests", v.token("manager")).json()["requests"];
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0]["id"], claim);  // the one still pending comes first
}

// The rows cover one planned shift per person plus each clock entry that has no shift. An approved
// entry reads "confirmed", a completed one "pending", a completed one with a correction
// "change_request", and no entry at all "open".
TEST_F(TeamApi, WorkingTimeRowsPerShiftAndPerson) {
  const auto& a = v.person("server");
  const auto& b = v.person("bartender");
  const auto& c = v.person("staff");
  const auto& d = v.person("finance");
  const std::string night = create_shift(service, v, "2025-03-14", "22:00", "06:00", "Theke", 4);
  for (const auto* m : {&a, &b, &c, &d}) assign(service, v, night, m->id);
  // 20:58 to 05:02 is 484 minutes; minus the 30-minute break that leaves 454 minutes, or 7.566…
  // hours, which shows as 7.57.
  add_clock_entry(service, v, a.id, night, "2025-03-14", "2025-03-14T20:58:00Z",
                  "2025-03-15T05:02:00Z", "approved", 30);
  add_clock_entry(service, v, b.id, night, "2025-03-14", "2025-03-14T21:00:00Z",
                  "2025-03-15T05:00:00Z", "completed", 30);
  const std::string corrected =
      add_clock_entry(service, v, c.id, night, "2025-03-14", "2025-03-14T21:00:00Z",
                      "2025-03-15T04:00:00Z", "completed", 30);
  add_correction(service, v, corrected, c.id, "2025-03-14T21:00:00Z", "2025-03-15T05:00:00Z");
  // This entry has no shift, so it appears as an unplanned row dated the 16th.
  add_clock_entry(service, v, a.id, std::nullopt, "2025-03-16", "2025-03-16T09:00:00Z",
                  "2025-03-16T12:00:00Z", "completed");

  auto r =
      service.get("/api/v1/sv/arbeitszeiten?from=2025-03-10&to=2025-03-16", v.token("manager"));
  ASSERT_EQ(r.status, 200) << r.body;
  const auto body = r.json();
  std::map<std::string, nlohmann::json> planned;
  nlohmann::json unplanned;
  for (const auto& row : body["shifts"]) {
    if (row["is_unplanned"]) {
      unplanned = row;
    } else {
      planned[row["staff_id"]] = row;
    }
  }
  ASSERT_EQ(planned.size(), 4u) << body.dump(2);
  EXPECT_EQ(planned[a.id]["status"], "confirmed");
  EXPECT_EQ(planned[b.id]["status"], "pending");
  EXPECT_EQ(planned[c.id]["status"], "change_request");
  EXPECT_EQ(planned[d.id]["status"], "open");
  // 22:00 to 06:00 runs past midnight, giving 480 minutes and an end on the 15th.
  EXPECT_EQ(planned[a.id]["duration_minutes"], 480);  // a night shift is never zero
  EXPECT_EQ(planned[a.id]["end"], "2025-03-15T06:00:00");
  EXPECT_EQ(planned[a.id]["actual_hours"], 7.57);  // 8 h 4 min − 30 min break
  EXPECT_EQ(planned[a.id]["arbeitsbereich"], "Theke");
  EXPECT_EQ(planned[a.id]["break_minutes"], 30);
  EXPECT_EQ(planned[d.id]["staff_display_name"], d.display_name);
  ASSERT_TRUE(unplanned.is_object());
  EXPECT_EQ(unplanned["date"], "2025-03-16");
  EXPECT_EQ(unplanned["start_time"], "10:00");  // 09:00 UTC on the venue's clock in March
  EXPECT_EQ(unplanned["status"], "pending");
  // 5 rows: four planned ones and one unplanned. 4 staff: person a is counted once although a has
  // two rows.
  EXPECT_EQ(body["total_shifts"], 5);
  EXPECT_EQ(body["total_staff"], 4);
}

}  // namespace
}  // namespace quillet::test
