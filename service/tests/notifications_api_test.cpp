// The bell over real HTTP: each person reads and marks only their own
// entries; the team's events tell exactly the people they concern, and an
// event that does not happen tells no one.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "app/demo_seeders.hpp"
#include "http/route_table.hpp"
#include "notifications/notify.hpp"
#include "support/notifications_venue.hpp"
#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

using notifications::Notice;
using notifications::Type;

// Base path of the bell's routes; the mark-read tests add /mark-read to it and call it directly,
// while reading goes through the bell helpers.
const std::string kBell = "/api/v1/sv/notifications";

// Each test gets its own team venue v. Notices are written in two ways: send puts them straight
// into a venue's database, while shifts, requests and corrections go through the HTTP helpers, so
// the tests see what each event leaves in each bell.
class NotificationsApi : public ApiTest {
 protected:
  // Tests that also need a second venue make one with another code, so that entries for the same
  // role in two venues can be told apart.
  void SetUp() override { v = make_team_venue(service, "NOTE1", 300000); }

  // Writes through notifications::notify in the venue's own database for whoever holds the role
  // there. This skips HTTP, so these tests check only reading and marking over HTTP.
  void send(const TeamVenue& venue, const std::string& role, const Notice& n) {
    service.with_venue(
        venue.id, [&](store::VenueDb& db) { notifications::notify(db, venue.person(role).id, n); });
  }

  // Only the type, title and time are set. Message and action_url keep Notice's defaults, which
  // the first test shows the bell returns as JSON null.
  static Notice notice(const std::string& title, const std::string& created_at) {
    Notice n;
    n.type = Type::system;
    n.title = title;
    n.created_at = created_at;
    return n;
  }

  // Every role of the venue with what its bell shows, for "only these heard of it".
  std::map<std::string, std::vector<std::string>> heard() {
    // Roles with an empty bell get no key, so an empty map means nobody was told. Two maps are
    // equal only when the same roles saw the same lines.
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& role : team_roles()) {
      auto lines = bell_lines(service, v.token(role));
      if (!lines.empty()) out[role] = lines;
    }
    return out;
  }

  TeamVenue v;
};

// The second venue has a server of its own. The server of v must see only its own two entries, and
// owner and bartender only theirs.
TEST_F(NotificationsApi, EachPersonReadsTheirOwnEntriesNewestFirst) {
  const TeamVenue other = make_team_venue(service, "NOTE2", 700000);
  send(v, "server", notice("Älter", "2030-01-01T08:00:00Z"));
  Notice full = notice("Neuer", "2030-01-02T08:00:00Z");
  full.type = Type::shift_reminder;
  full.message = "Mi, 02.01. 17:00–23:00 · Theke";
  full.action_url = "/dashboard/schichten";
  send(v, "server", full);
  send(v, "bartender", notice("Für die Theke", "2030-01-03T08:00:00Z"));
  send(other, "server", notice("Anderes Lokal", "2030-01-04T08:00:00Z"));

  // The bell returns an array, newest first, so the later created_at comes first.
  const auto mine = bell(service, v.token("server"));
  ASSERT_EQ(mine.size(), 2u) << mine.dump();
  EXPECT_EQ(mine[0]["title"], "Neuer");
  EXPECT_EQ(mine[0]["type"], "shift_reminder");
  EXPECT_EQ(mine[0]["message"], "Mi, 02.01. 17:00–23:00 · Theke");
  EXPECT_EQ(mine[0]["action_url"], "/dashboard/schichten");
  EXPECT_EQ(mine[0]["created_at"], "2030-01-02T08:00:00Z");
  EXPECT_EQ(mine[0]["is_read"], false);
  EXPECT_TRUE(mine[0]["id"].is_string());
  EXPECT_EQ(mine[1]["title"], "Älter");
  EXPECT_EQ(mine[1]["type"], "system");
  EXPECT_TRUE(mine[1]["message"].is_null());
  EXPECT_TRUE(mine[1]["action_url"].is_null());

  // bell_lines gives each entry as "title | message". A notice without a message leaves nothing
  // after the bar.
  EXPECT_EQ(bell_lines(service, v.token("bartender")),
            std::vector<std::string>{"Für die Theke | "});
  EXPECT_EQ(bell_lines(service, other.token("server")),
            std::vector<std::string>{"Anderes Lokal | "});
  // Management reads its own bell, not everyone's.
  EXPECT_TRUE(bell(service, v.token("owner")).empty());
}

// 55 notices, one per minute from 08:00 to 08:54. The bell keeps the newest 50, so Nr. 54 comes
// first and Nr. 5 last, and Nr. 0 to Nr. 4 are left out.
TEST_F(NotificationsApi, TheBellShowsTheLatestFifty) {
  service.with_venue(v.id, [&](store::VenueDb& db) {
    // All 55 inserts run in one transaction of the venue database.
    db.transaction([&] {
      for (int i = 0; i < 55; ++i) {
        // Pads to two digits so every timestamp is well formed: 5 becomes "05" and 54 stays "54".
        const std::string minute = (i < 10 ? "0" : "") + std::to_string(i);
        notifications::notify(
            db, v.person("server").id,
            notice("Nr. " + std::to_string(i), "2030-01-01T08:" + minute + ":00Z"));
      }
    });
  });
  const auto mine = bell(service, v.token("server"));
  ASSERT_EQ(mine.size(), 50u);
  EXPECT_EQ(mine.front()["title"], "Nr. 54");
  EXPECT_EQ(mine.back()["title"], "Nr. 5");
}

TEST_F(NotificationsApi, MarkReadMarksOnlyTheCallersEntries) {
  const TeamVenue other = make_team_venue(service, "NOTE2", 700000);
  // The cast gives both pointers the type const TeamVenue*, which the braced list needs to deduce
  // one element type. &v alone would be a non-const pointer.
  for (const TeamVenue* venue : {static_cast<const TeamVenue*>(&v), &other}) {
    for (const char* role : {"server", "bartender"})
      send(*venue, role, notice("Hallo", "2030-01-01T08:00:00Z"));
  }
  // As the bell sends it: POST without a body.
  const auto r = service.request("POST", kBell + "/mark-read", "",
                                 {{"Authorization", bearer(v.token("server"))}});
  // Either status counts as success: 204 with no body, or 200.
  EXPECT_TRUE(r.status == 204 || r.status == 200) << r.status << " " << r.body;

  // Each of these bells holds exactly one entry, so [0] is the Hallo that was sent to it.
  EXPECT_EQ(bell(service, v.token("server"))[0]["is_read"], true);
  EXPECT_EQ(bell(service, v.token("bartender"))[0]["is_read"], false);
  EXPECT_EQ(bell(service, other.token("server"))[0]["is_read"], false);
  // Twice is as good as once.
  EXPECT_LT(service.post(kBell + "/mark-read", nlohmann::json::object(), v.token("server")).status,
            300);
}

TEST_F(NotificationsApi, PublishingTellsThePeopleOnTheShiftOnce) {
  const std::string shift = create_shift(service, v, "2030-06-05", "17:00", "23:30");
  assign(service, v, shift, v.person("server").id);
  assign(service, v, shift, v.person("bartender").id);
  // Assigning people to a draft shift writes nothing to any bell.
  EXPECT_TRUE(heard().empty()) << "a draft is nobody's plan yet";

  publish(service, v, shift);
  // The message gives the weekday and date, start and end time, and the shift's area.
  const std::vector<std::string> told{"Schicht veröffentlicht | Mi, 05.06. 17:00–23:30 · Theke"};
  EXPECT_EQ(heard(), (std::map<std::string, std::vector<std::string>>{{"server", told},
                                                                      {"bartender", told}}));
  EXPECT_EQ(bell(service, v.token("server"))[0]["type"], "shift_reminder");
  EXPECT_EQ(bell(service, v.token("server"))[0]["action_url"], "/dashboard/schichten");

  // Published again without a change: nothing new to tell.
  publish(service, v, shift);
  // A second publish with no change leaves the server with exactly the one line it already had.
  EXPECT_EQ(bell_lines(service, v.token("server")), told);
}

TEST_F(NotificationsApi, PublishingAChangedShiftTellsEveryoneItConcerns) {
  const std::string shift = create_shift(service, v, "2030-06-05", "17:00", "23:30");
  assign(service, v, shift, v.person("server").id);
  assign(service, v, shift, v.person("bartender").id);
  publish(service, v, shift);
  // The server marks everything read first, so an unread entry after the next publish can only be
  // a new one.
  service.post(kBell + "/mark-read", nlohmann::json::object(), v.token("server"));

  // Times moved, the bartender taken off, "staff" put on.
  ASSERT_EQ(service
                .patch("/api/v1/sv/shifts/" + shift, {{"version", 1}, {"start_time", "18:00"}},
                       v.token("manager"))
                .status,
            200);
  // Removing the bartender and adding staff are both held back until the next publish.
  ASSERT_EQ(service
                .del("/api/v1/sv/shifts/" + shift + "/assign/" + v.person("bartender").id,
                     v.token("manager"))
                .status,
            200);
  assign(service, v, shift, v.person("staff").id);
  EXPECT_EQ(bell_lines(service, v.token("staff")), std::vector<std::string>{})
      << "the change is told when it is published";

  // One publish tells three cases apart. The server, still on the shift, gets the new times. The
  // bartender gets the same line ending in "nicht mehr eingeteilt", and staff gets it ending in
  // "neu eingeteilt".
  publish(service, v, shift);
  const std::string now = "Mi, 05.06. 18:00–23:30 · Theke";
  const auto server = bell(service, v.token("server"));
  ASSERT_EQ(server.size(), 2u);
  EXPECT_EQ(server[0]["title"], "Schicht geändert");
  EXPECT_EQ(server[0]["message"], now);
  EXPECT_EQ(server[0]["is_read"], false);
  EXPECT_EQ(
      bell_lines(service, v.token("bartender")),
      (std::vector<std::string>{"Schicht geändert | " + now + " · Du bist nicht mehr eingeteilt.",
                                "Schicht veröffentlicht | Mi, 05.06. 17:00–23:30 · Theke"}));
  EXPECT_EQ(bell_lines(service, v.token("staff")),
            std::vector<std::string>{"Schicht geändert | " + now + " · Du bist neu eingeteilt."});
  // Roles that are not on the shift get nothing, including the manager who made the changes.
  for (const char* role : {"owner", "super_admin", "manager", "buchhaltung", "finance"}) {
    EXPECT_TRUE(bell(service, v.token(role)).empty()) << role;
  }

  // Taken off, published, then deleted: the bartender no longer had it.
  ASSERT_EQ(service.del("/api/v1/sv/shifts/" + shift, v.token("manager")).status, 204);
  // Two entries, as before the delete. The bartender was taken off in a published change, so no
  // "gestrichen" entry is added.
  EXPECT_EQ(bell(service, v.token("bartender")).size(), 2u);
  EXPECT_EQ(bell_lines(service, v.token("server"))[0], "Schicht gestrichen | " + now);
  EXPECT_EQ(bell_lines(service, v.token("staff"))[0], "Schicht gestrichen | " + now);
}

TEST_F(NotificationsApi, DeletingTellsWhoeverHadThePublishedShift) {
  // A draft, deleted: nobody was told of it, nobody hears of its end.
  const std::string draft = create_shift(service, v, "2030-06-04", "10:00", "16:00");
  assign(service, v, draft, v.person("server").id);
  ASSERT_EQ(service.del("/api/v1/sv/shifts/" + draft, v.token("manager")).status, 204);
  EXPECT_TRUE(heard().empty());

  // Published, then its person taken off without publishing again: that
  // person still has it in the plan they were given.
  const std::string shift = create_shift(service, v, "2030-06-05", "17:00", "23:30");
  assign(service, v, shift, v.person("server").id);
  publish(service, v, shift);
  ASSERT_EQ(service
                .del("/api/v1/sv/shifts/" + shift + "/assign/" + v.person("server").id,
                     v.token("manager"))
                .status,
            200);
  // Only the last published plan counts. The server was taken off without a new publish, so the
  // server still gets the cancellation, and heard() shows no other role.
  ASSERT_EQ(service.del("/api/v1/sv/shifts/" + shift, v.token("manager")).status, 204);
  EXPECT_EQ(bell_lines(service, v.token("server"))[0],
            "Schicht gestrichen | Mi, 05.06. 17:00–23:30 · Theke");
  EXPECT_EQ(heard().size(), 1u);
}

TEST_F(NotificationsApi, WhoeverActsHearsNothingOfIt) {
  // A manager on the shift they publish knows it already.
  const std::string shift = create_shift(service, v, "2030-06-05", "10:00", "16:00", "Backoffice");
  // Both manager and owner are on the shift, and the manager publishes it. Only the owner gets an
  // entry.
  assign(service, v, shift, v.person("manager").id);
  assign(service, v, shift, v.person("owner").id);
  publish(service, v, shift);
  EXPECT_TRUE(bell(service, v.token("manager")).empty());
  EXPECT_EQ(bell(service, v.token("owner")).size(), 1u);
}

TEST_F(NotificationsApi, RefusedEventsTellNoOne) {
  const std::string shift = create_shift(service, v, "2030-06-05", "17:00", "23:30");
  assign(service, v, shift, v.person("server").id);
  publish(service, v, shift);
  const auto before = heard();

  // An edit refused for a stale version leaves nothing to publish again.
  const auto stale = service.patch("/api/v1/sv/shifts/" + shift,
                                   {{"version", 7}, {"start_time", "18:00"}}, v.token("manager"));
  // A patch with a version the shift does not have is refused with 409 and changes nothing.
  ASSERT_EQ(stale.status, 409) << stale.body;
  // An assignment refused for an absence neither.
  add_absence(service, v, v.person("bartender").id, "urlaub", "2030-06-01", "2030-06-10");
  // The bartender is absent from 2030-06-01 to 2030-06-10, so an assignment on 2030-06-05 is
  // refused.
  ASSERT_EQ(service
                .post("/api/v1/sv/shifts/" + shift + "/assign",
                      {{"staff_id", v.person("bartender").id}}, v.token("manager"))
                .status,
            409);
  // This publish has no change to announce, so every bell must match the one taken after the first
  // publish.
  publish(service, v, shift);
  EXPECT_EQ(heard(), before);

  // A request whose transaction rolls back sends nothing.
  EXPECT_THROW(service.with_venue(v.id,
                                  [&](store::VenueDb& db) {
                                    // The coverage request is inserted and then the lambda throws.
                                    // The transaction rolls back, the exception passes out of
                                    // with_venue, and no bell changes.
                                    db.transaction([&] {
                                      team::CoverageRequest r;
                                      r.id = store::new_id();
                                      r.shift_id = shift;
                                      r.request_type = "release";
                                      r.status = "pending";
                                      r.requester_id = v.person("server").id;
                                      r.created_at = store::now_instant();
                                      team::insert_coverage_request(db, r);
                                      throw std::runtime_error("the event fails after its request");
                                    });
                                  }),
               std::runtime_error);
  EXPECT_EQ(heard(), before);
}

TEST_F(NotificationsApi, RequestsReachManagementOnly) {
  const std::string shift = create_shift(service, v, "2030-06-05", "17:00", "23:30");
  assign(service, v, shift, v.person("server").id);
  publish(service, v, shift);
  const auto staff_before = heard();

  // Release request from the server, naming the bartender as the one who would take over, with a
  // note.
  add_coverage_request(service, v, shift, "release", v.person("server").id,
                       v.person("bartender").id, std::string("Prüfung"));
  // 16:00–22:00 UTC is 18:00–00:00 in Berlin's summer.
  const std::string entry =
      add_clock_entry(service, v, v.person("bartender").id, std::nullopt, "2030-06-03",
                      "2030-06-03T16:00:00Z", "2030-06-03T22:00:00Z", "completed");
  // The correction moves the end from 22:00Z to 22:45Z. The line below shows it in Berlin time as
  // 18:00–00:45.
  add_correction(service, v, entry, v.person("bartender").id, "2030-06-03T16:00:00Z",
                 "2030-06-03T22:45:00Z");

  // Newest first: the correction was made after the coverage request, so it comes first.
  const std::vector<std::string> management_told{
      "Korrekturantrag von Person bartender | Mo, 03.06. · 18:00–00:45",
      "Person server möchte eine Schicht abgeben | Mi, 05.06. 17:00–23:30 · Theke · Person "
      "bartender würde "
      "übernehmen"};
  for (const auto& role : team_roles()) {
    SCOPED_TRACE(role);
    // Management gets both entries, each with its own type and link. Every other role keeps
    // exactly the bell it had before, which for the server is the publish notice.
    if (http::roles::is_management(role)) {
      EXPECT_EQ(bell_lines(service, v.token(role)), management_told);
      const auto entries = bell(service, v.token(role));
      EXPECT_EQ(entries[0]["type"], "other");
      EXPECT_EQ(entries[0]["action_url"], "/dashboard/arbeitszeiten");
      EXPECT_EQ(entries[1]["type"], "absence_request");
      EXPECT_EQ(entries[1]["action_url"], "/dashboard/schichten");
    } else {
      EXPECT_EQ(bell_lines(service, v.token(role)),
                staff_before.count(role) ? staff_before.at(role) : std::vector<std::string>{});
    }
  }
}

TEST_F(NotificationsApi, CorrectionRequestsOfManagementAndOfTheService) {
  // A manager's own request goes to the others, who may decide it.
  const std::string own =
      add_clock_entry(service, v, v.person("manager").id, std::nullopt, "2030-06-03",
                      "2030-06-03T16:00:00Z", "2030-06-03T22:00:00Z", "completed");
  // A manager's own correction request goes to the rest of management but not to the manager: the
  // manager's bell stays empty and the owner gets one entry.
  add_correction(service, v, own, v.person("manager").id, "2030-06-03T15:00:00Z",
                 "2030-06-03T22:00:00Z");
  EXPECT_TRUE(bell(service, v.token("manager")).empty());
  EXPECT_EQ(bell(service, v.token("owner")).size(), 1u);

  // A forgotten clock-out the service closes itself is the service's notice.
  const std::string shift = create_shift(service, v, "2020-06-05", "17:00", "23:00");
  assign(service, v, shift, v.person("server").id);
  add_clock_entry(service, v, v.person("server").id, shift, "2020-06-05", "2020-06-05T15:02:00Z",
                  std::nullopt, "open");
  // This read of pending corrections comes before the bell is checked. After it, the manager's
  // bell holds exactly the service's system notice, and the server, whose entry it is, hears
  // nothing.
  ASSERT_EQ(service.get("/api/v1/sv/timeclock/corrections/pending", v.token("owner")).status, 200);
  const auto entries = bell(service, v.token("manager"));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["type"], "system");
  EXPECT_EQ(entries[0]["title"], "Ausstempeln vergessen: Person server");
  EXPECT_EQ(entries[0]["message"], "Fr, 05.06. · Ende laut Plan 23:00, bitte prüfen");
  EXPECT_TRUE(bell(service, v.token("server")).empty());
}

TEST_F(NotificationsApi, TheDemoBellLooksLivedIn) {
  const auto demo =
      app::create_seeded_demo_venue(service.db(), service.app().auth().pins(), kDemoToday);
  std::set<std::string> types;
  int people_with_read_and_unread = 0;
  for (const auto& m : demo.members) {
    if (!m.is_active) continue;
    // Each active demo member signs in with their own code, PIN and id, and must find at least one
    // entry.
    const auto entries = bell(service, service.sign_in(demo.code, m.pin, m.id));
    EXPECT_GE(entries.size(), 1u) << m.key;
    bool read = false, unread = false;
    for (const auto& n : entries) {
      types.insert(n["type"].get<std::string>());
      (n["is_read"] == true ? read : unread) = true;
      // No message may contain the demo venue's id.
      EXPECT_EQ(n["message"].get<std::string>().find(demo.venue_id), std::string::npos);
    }
    people_with_read_and_unread += read && unread;
  }
  // At least five people need a mix of read and unread entries, and the bells together must show
  // exactly these four types.
  EXPECT_GE(people_with_read_and_unread, 5);
  EXPECT_EQ(types, (std::set<std::string>{"absence_request", "other", "shift_reminder", "system"}));
}

}  // namespace
}  // namespace quillet::test
