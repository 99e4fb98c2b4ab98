// The time clock over real HTTP: review, correction requests, a manager's
// direct correction with its audit record and the automatic closing of
// forgotten clock-outs. The payroll workbook has its own file.
#include <gtest/gtest.h>

#include "app/background_tasks.hpp"
#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

// Base path shared by every timeclock route used below.
const std::string kClock = "/api/v1/sv/timeclock";

class TimeclockApi : public ApiTest {
 protected:
  void SetUp() override { v = make_team_venue(service, "CLOCK1", 500000); }

  // Lists entries in a date range as the manager. A non-200 reply is recorded as a failure, and
  // the entries field of whatever came back is returned.
  nlohmann::json history(const std::string& from, const std::string& to) {
    auto r =
        service.get(kClock + "/history?date_from=" + from + "&date_to=" + to, v.token("manager"));
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json()["entries"];
  }

  // Finds one entry by scanning the manager's history over one whole year. It returns JSON null
  // when the entry is absent, so entries dated outside that year are never found.
  nlohmann::json entry(const std::string& id) {
    for (const auto& e : history("2025-01-01", "2025-12-31")) {
      if (e["id"] == id) return e;
    }
    return nullptr;
  }

  // Reads the audit trail straight from the table, bypassing the API. Rows are ordered by time and
  // then by id, so rows written in the same instant keep a stable order.
  std::vector<store::Row> audit_of(const std::string& entry_id) {
    std::vector<store::Row> rows;
    service.with_venue(v.id, [&](store::VenueDb& db) {
      rows = db.query(
          "SELECT action, changed_by, before_status, after_status, before_clock_in, "
          "before_clock_out, after_clock_in, after_clock_out, reason FROM clock_audit "
          "WHERE venue_id = :venue_id AND entry_id = :e ORDER BY changed_at, id",
          {{"e", entry_id}});
    });
    return rows;
  }

  TeamVenue v;
};

TEST_F(TimeclockApi, ReviewApprovesOrMarksDisputed) {
  const auto& worker = v.person("bartender");
  // 17:00 to 22:00 with a 30-minute break: 5 hours in total and 4.5 worked.
  const std::string done =
      add_clock_entry(service, v, worker.id, std::nullopt, "2025-03-14", "2025-03-14T17:00:00Z",
                      "2025-03-14T22:00:00Z", "completed", 30);
  const std::string other =
      add_clock_entry(service, v, worker.id, std::nullopt, "2025-03-15", "2025-03-15T17:00:00Z",
                      "2025-03-15T22:00:00Z", "completed");
  // Still clocked in, so it is not ready for review.
  const std::string still_in = add_clock_entry(service, v, worker.id, std::nullopt, "2025-03-16",
                                               "2025-03-16T17:00:00Z", std::nullopt, "open");

  auto waiting = service.get(kClock + "/pending-review", v.token("manager"));
  ASSERT_EQ(waiting.status, 200) << waiting.body;
  const auto waiting_body = waiting.json();
  // Only the two finished entries wait; the open one is left out.
  ASSERT_EQ(waiting_body["pending_count"], 2);
  const auto& first = waiting_body["entries"][0];
  // The test expects the earlier of the two finished entries first.
  EXPECT_EQ(first["id"], done);
  EXPECT_EQ(first["work_date"], "2025-03-14");
  EXPECT_EQ(first["actual_hours"], 4.5);
  EXPECT_EQ(first["total_hours"], 5.0);
  // No shift id was given, so the entry counts as unplanned.
  EXPECT_EQ(first["is_unplanned"], true);
  EXPECT_EQ(first["staff_name"], "Person bartender");

  auto approve =
      service.patch(kClock + "/" + done + "/review", {{"status", "approved"}}, v.token("manager"));
  ASSERT_EQ(approve.status, 200) << approve.body;
  EXPECT_EQ(entry(done)["status"], "approved");

  // Rejecting needs a reason; without one the server answers 422.
  auto no_reason =
      service.patch(kClock + "/" + other + "/review", {{"status", "rejected"}}, v.token("manager"));
  EXPECT_EQ(no_reason.status, 422) << no_reason.body;
  // The reason is sent with surrounding spaces, and the audit row below stores it trimmed.
  auto reject = service.patch(kClock + "/" + other + "/review",
                              {{"status", "rejected"}, {"reason", "  Pause nicht erfasst "}},
                              v.token("manager"));
  ASSERT_EQ(reject.status, 200) << reject.body;
  EXPECT_EQ(entry(other)["status"], "disputed");  // kept, never deleted
  const auto trail = audit_of(other);
  // The rejection writes exactly one audit row, with the action, the trimmed reason and the
  // manager who decided.
  ASSERT_EQ(trail.size(), 1u);
  EXPECT_EQ(trail[0].str("action"), "review_rejected");
  EXPECT_EQ(trail[0].str("reason"), "Pause nicht erfasst");
  EXPECT_EQ(trail[0].str("changed_by"), v.person("manager").id);

  // An open entry cannot be reviewed: 409.
  EXPECT_EQ(
      service
          .patch(kClock + "/" + still_in + "/review", {{"status", "approved"}}, v.token("manager"))
          .status,
      409);
  // A status other than approved or rejected is refused with 422.
  EXPECT_EQ(
      service.patch(kClock + "/" + done + "/review", {{"status", "ok"}}, v.token("manager")).status,
      422);
  // Approved and disputed entries both leave the review list.
  EXPECT_EQ(service.get(kClock + "/pending-review", v.token("manager")).json()["pending_count"], 0);
}

TEST_F(TimeclockApi, CorrectionRequestsApplyOrLeaveTheEntry) {
  const auto& worker = v.person("server");
  // 17:00 to 21:00 minus 30 minutes gives 3.5 worked hours before any correction.
  const std::string e1 =
      add_clock_entry(service, v, worker.id, std::nullopt, "2025-03-14", "2025-03-14T17:00:00Z",
                      "2025-03-14T21:00:00Z", "completed", 30);
  const std::string e2 =
      add_clock_entry(service, v, worker.id, std::nullopt, "2025-03-15", "2025-03-15T17:00:00Z",
                      "2025-03-15T21:00:00Z", "completed", 30);
  // Asks to move the clock-out to 22:30; the second request asks for an earlier clock-in.
  const std::string c1 =
      add_correction(service, v, e1, worker.id, "2025-03-14T17:00:00Z", "2025-03-14T22:30:00Z");
  const std::string c2 =
      add_correction(service, v, e2, worker.id, "2025-03-15T16:00:00Z", "2025-03-15T21:00:00Z");

  // An entry with an open request waits there, not in the review list.
  EXPECT_EQ(service.get(kClock + "/pending-review", v.token("manager")).json()["pending_count"], 0);
  // Approving the entry directly is refused while a correction request on it is open.
  EXPECT_EQ(
      service.patch(kClock + "/" + e1 + "/review", {{"status", "approved"}}, v.token("manager"))
          .status,
      409);

  auto pending = service.get(kClock + "/corrections/pending", v.token("manager"));
  ASSERT_EQ(pending.status, 200) << pending.body;
  const auto pending_body = pending.json();
  ASSERT_EQ(pending_body["pending_count"], 2);
  // The expectations below take the first listed request to be the one for the earlier entry.
  const auto& listed = pending_body["entries"][0];
  EXPECT_EQ(listed["after_clock_out"], "2025-03-14T22:30:00Z");
  // Both names are the worker's, who raised the request for their own entry.
  EXPECT_EQ(listed["requested_by_name"], worker.display_name);
  EXPECT_EQ(listed["staff_name"], worker.display_name);

  const std::string review = kClock + "/corrections/";
  ASSERT_EQ(
      service.patch(review + c1 + "/review", {{"status", "approved"}}, v.token("manager")).status,
      200);
  const auto applied = entry(e1);
  EXPECT_EQ(applied["clock_out"], "2025-03-14T22:30:00Z");
  EXPECT_EQ(applied["break_minutes"], 30);  // unchanged
  EXPECT_EQ(applied["actual_hours"], 5.0);  // 5.5 h − 30 min
  EXPECT_EQ(applied["status"], "approved");
  // Approving the request applies its times, approves the entry and leaves a correction_applied
  // audit row.
  EXPECT_EQ(audit_of(e1).at(0).str("action"), "correction_applied");

  // Rejecting a request also needs a reason.
  EXPECT_EQ(
      service.patch(review + c2 + "/review", {{"status", "rejected"}}, v.token("manager")).status,
      422);
  ASSERT_EQ(service
                .patch(review + c2 + "/review",
                       {{"status", "rejected"}, {"reason", "Laut Plan 18 Uhr"}}, v.token("manager"))
                .status,
            200);
  // A rejected request leaves the entry's times and status as they were.
  const auto kept = entry(e2);
  EXPECT_EQ(kept["clock_in"], "2025-03-15T17:00:00Z");
  EXPECT_EQ(kept["status"], "completed");
  // A request that is already decided cannot be decided again: 409.
  EXPECT_EQ(
      service.patch(review + c2 + "/review", {{"status", "approved"}}, v.token("manager")).status,
      409);
  EXPECT_EQ(
      service.get(kClock + "/corrections/pending", v.token("manager")).json()["pending_count"], 0);
}

TEST_F(TimeclockApi, DirectCorrectionReleasesAndIsAudited) {
  const auto& worker = v.person("bartender");
  // Open entry with no clock-out and a 30-minute break.
  const std::string id = add_clock_entry(service, v, worker.id, std::nullopt, "2025-03-14",
                                         "2025-03-14T17:00:00Z", std::nullopt, "open", 30);
  const std::string request =
      add_correction(service, v, id, worker.id, "2025-03-14T17:00:00Z", "2025-03-14T23:00:00Z");
  const std::string path = kClock + "/" + id + "/correct";

  // Each invalid body, paired with the field the 422 detail must name.
  struct Case {
    nlohmann::json body;
    const char* field;
  } bad[] = {
      {{{"clock_in", "2025-03-14T17:00:00Z"},
        {"clock_out", "2025-03-14T17:00:00Z"},
        {"reason", "x"}},
       "clock_out"},
      {{{"clock_in", "2025-03-14T17:00:00Z"},
        {"clock_out", "2025-03-16T17:00:00Z"},
        {"reason", "x"}},
       "clock_out"},
      {{{"clock_in", "gestern"}, {"reason", "x"}}, "clock_in"},
      {{{"clock_in", "2025-03-14T17:00:00Z"}, {"reason", "   "}}, "reason"},
      {{{"clock_in", "2025-03-14T17:00:00Z"}}, "reason"},
  };
  // The cases cover a zero-length span, a 48-hour span, an unparseable clock-in, a blank reason
  // and a missing reason.
  for (const auto& c : bad) {
    auto r = service.patch(path, c.body, v.token("manager"));
    EXPECT_EQ(r.status, 422) << c.body.dump() << ": " << r.body;
    // Only a 422 body is read, so an unexpected status does not also fail on a missing detail.
    if (r.status == 422) {
      EXPECT_EQ(r.json()["detail"]["field"], c.field);
    }
  }
  // None of the refused attempts changed the entry.
  EXPECT_EQ(entry(id)["status"], "open");

  // 18:05 at +01:00 with milliseconds is stored as 17:05Z without the fraction. The reason's outer
  // spaces are trimmed in the audit row.
  auto ok = service.patch(path,
                          {{"clock_in", "2025-03-14T18:05:00.000+01:00"},
                           {"clock_out", "2025-03-14T22:00:00Z"},
                           {"reason", " Ausstempeln vergessen, Ende laut Schichtplan "}},
                          v.token("manager"));
  ASSERT_EQ(ok.status, 200) << ok.body;
  const auto e = entry(id);
  EXPECT_EQ(e["clock_in"], "2025-03-14T17:05:00Z");
  EXPECT_EQ(e["clock_out"], "2025-03-14T22:00:00Z");
  // A direct correction approves the entry at once, even from open.
  EXPECT_EQ(e["status"], "approved");
  // 265 minutes is 4.4167 hours, shown rounded to two decimals as 4.42.
  EXPECT_EQ(e["actual_hours"], 4.42);  // 4 h 55 min − 30 min

  const auto trail = audit_of(id);
  ASSERT_EQ(trail.size(), 1u);
  EXPECT_EQ(trail[0].str("action"), "direct_correction");
  EXPECT_EQ(trail[0].str("changed_by"), v.person("manager").id);
  EXPECT_EQ(trail[0].str("before_status"), "open");
  EXPECT_EQ(trail[0].str("after_status"), "approved");
  // The entry had no clock-out before, so the audit row stores null.
  EXPECT_TRUE(trail[0].is_null("before_clock_out"));
  EXPECT_EQ(trail[0].str("after_clock_in"), "2025-03-14T17:05:00Z");
  EXPECT_EQ(trail[0].str("reason"), "Ausstempeln vergessen, Ende laut Schichtplan");
  // The staff member's own request would now overwrite the manager's word.
  auto stale = service.patch(kClock + "/corrections/" + request + "/review",
                             {{"status", "approved"}}, v.token("owner"));
  // Even the owner cannot approve a request filed before the direct correction: 409.
  EXPECT_EQ(stale.status, 409) << stale.body;
}

TEST_F(TimeclockApi, ForgottenClockOutsCloseAtThePlannedEnd) {
  const auto& worker = v.person("bartender");
  // Planned 18:00–23:00 Berlin time (17:00–22:00 UTC in March), long over.
  const std::string past = create_shift(service, v, "2025-03-14", "18:00", "23:00");
  // A night shift: its planned end lies on the next day.
  const std::string night = create_shift(service, v, "2025-03-15", "22:00", "03:00");
  // Assigned, but its end has not passed yet, so it must not be closed.
  const std::string future = create_shift(service, v, "2030-03-14", "18:00", "23:00");
  for (const auto& s : {past, night, future}) assign(service, v, s, worker.id);
  // Clocked in at 16:55 UTC with no clock-out.
  const std::string forgotten = add_clock_entry(service, v, worker.id, past, "2025-03-14",
                                                "2025-03-14T16:55:00Z", std::nullopt, "open", 30);
  const std::string night_entry = add_clock_entry(service, v, worker.id, night, "2025-03-15",
                                                  "2025-03-15T21:00:00Z", std::nullopt, "open");
  add_clock_entry(service, v, worker.id, future, "2030-03-14", "2030-03-14T16:55:00Z", std::nullopt,
                  "open");

  // The service's own pass (at start and every five minutes) raises them
  // without anyone opening a list.
  app::run_background_pass(service.db());
  // Checks the database directly, before any list is read: exactly two automatic requests, for the
  // past shift and the night shift, and none for the future one.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    auto raised = db.query(
        "SELECT entry_id FROM clock_corrections WHERE venue_id = :venue_id AND is_automatic = 1");
    EXPECT_EQ(raised.size(), 2u);
  });

  for (int call = 0; call < 2; ++call) {  // a second look raises nothing twice
    auto r = service.get(kClock + "/corrections/pending", v.token("manager"));
    ASSERT_EQ(r.status, 200) << r.body;
    ASSERT_EQ(r.json()["pending_count"], 2) << r.body;
    std::map<std::string, nlohmann::json> by_entry;
    const auto body = r.json();
    // Keyed by entry id, so the checks do not depend on list order.
    for (const auto& c : body["entries"]) by_entry[c["entry_id"]] = c;
    const auto& c = by_entry.at(forgotten);
    // rfind starting at position 0 matches only at the very start, so this is a prefix test.
    EXPECT_EQ(c["reason"].get<std::string>().rfind("Automatisch abgeschlossen", 0), 0u);
    EXPECT_TRUE(c["before_clock_out"].is_null());
    EXPECT_EQ(c["before_clock_in"], "2025-03-14T16:55:00Z");
    // The proposed clock-out is the shift's planned end: 23:00 Berlin time is 22:00 UTC.
    EXPECT_EQ(c["after_clock_out"], "2025-03-14T22:00:00Z");
    // The night shift's 03:00 end falls on the following day, and 03:00 Berlin time is 02:00 UTC.
    EXPECT_EQ(by_entry.at(night_entry)["after_clock_out"], "2025-03-16T02:00:00Z");
  }
  EXPECT_EQ(entry(forgotten)["status"], "open");  // unchanged until a manager decides

  // Picks the automatic request for the forgotten entry by its entry id.
  std::string request_id;
  const auto pending = service.get(kClock + "/corrections/pending", v.token("manager")).json();
  for (const auto& c : pending["entries"]) {
    if (c["entry_id"] == forgotten) request_id = c["id"];
  }
  ASSERT_EQ(service
                .patch(kClock + "/corrections/" + request_id + "/review", {{"status", "approved"}},
                       v.token("manager"))
                .status,
            200);
  const auto closed = entry(forgotten);
  EXPECT_EQ(closed["clock_out"], "2025-03-14T22:00:00Z");
  EXPECT_EQ(closed["status"], "approved");
  // 16:55 to 22:00 is 305 minutes. Less 30 minutes of break gives 275 minutes, 4.5833 hours,
  // rounded to 4.58.
  EXPECT_EQ(closed["actual_hours"], 4.58);  // 5 h 5 min − 30 min
}

// A zone the service does not know, written into the database by hand: that
// venue's time-dependent reads fail loudly instead of filing hours under a
// guessed zone, while other venues and the background pass carry on.
TEST_F(TimeclockApi, AnUnknownStoredZoneFailsOnlyThatVenuesTimeReads) {
  // A second venue with PIN base 600000, so its PINs cannot match the first venue's.
  const TeamVenue other = make_team_venue(service, "CLOCK2", 600000);
  const auto& worker = other.person("bartender");
  const std::string shift = create_shift(service, other, "2025-03-14", "18:00", "23:00");
  assign(service, other, shift, worker.id);
  // The second venue's forgotten clock-out gives the background pass something to raise.
  add_clock_entry(service, other, worker.id, shift, "2025-03-14", "2025-03-14T16:55:00Z",
                  std::nullopt, "open");
  service.db().with_global([&](store::GlobalDb& g) {
    // Written through the global database, so no API check of the zone applies.
    g.exec("UPDATE venues SET timezone = 'Mars/Olympus' WHERE id = :id", {{"id", v.id}});
  });

  // The pass must not throw, and it must still raise the healthy venue's single request.
  EXPECT_NO_THROW(app::run_background_pass(service.db()));
  service.with_venue(other.id, [&](store::VenueDb& db) {
    EXPECT_EQ(db.query("SELECT id FROM clock_corrections WHERE venue_id = :venue_id").size(), 1u);
  });

  const auto broken = service.get(kClock + "/corrections/pending", v.token("manager"));
  // The broken venue's list of corrections fails with 500.
  EXPECT_EQ(broken.status, 500) << broken.body;
  const auto fine = service.get(kClock + "/corrections/pending", other.token("manager"));
  ASSERT_EQ(fine.status, 200) << fine.body;
  EXPECT_EQ(fine.json()["pending_count"], 1) << fine.body;
  // A read that needs no time zone still works and returns the stored zone as written.
  const auto venue = service.get("/api/v1/sv/venue", v.token("manager"));
  ASSERT_EQ(venue.status, 200) << venue.body;
  EXPECT_EQ(venue.json()["timezone"], "Mars/Olympus");
}

}  // namespace
}  // namespace quillet::test
