// Absences belong to one person and keep the kind they were given;
// availabilities are one's own to set, anyone's for management.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

// Each test gets a fresh venue from make_team_venue in SetUp, so v holds the same people and
// tokens at the start of every test and no absence carries over from another test.
class Absences : public ApiTest {
 protected:
  void SetUp() override { v = make_team_venue(service, "ABS1", 300000); }
  TeamVenue v;
};

// For each of the five kinds, the manager files the same three-day absence for the server and
// reads it back by id. It must keep its kind, come back already approved, count 3 days (2 to 4
// June, both ends included), and be paid for every kind except "unbezahlt".
TEST_F(Absences, OnePersonsAbsenceKeepsItsKind) {
  const auto& server = v.person("server");
  for (const char* type : {"urlaub", "krank", "unbezahlt", "sonderurlaub", "sonstiges"}) {
    SCOPED_TRACE(type);
    auto r = service.post("/api/v1/sv/absences",
                          {{"staff_id", server.id}, {"type", type}, {"start_date", "2030-06-02"},
                           {"end_date", "2030-06-04"}, {"notes", "laut Antrag"}},
                          v.token("manager"));
    ASSERT_EQ(r.status, 201) << r.body;
    auto list = service.get("/api/v1/sv/absences?staff_id=" + server.id + "&year=2030", v.token("owner")).json();
    // The entry is looked up by the id the post returned rather than by position, because the
    // earlier loop passes have put entries of other kinds into the same list.
    const auto& last = *std::find_if(list.begin(), list.end(), [&](const auto& a) { return a["id"] == r.json()["id"]; });
    EXPECT_EQ(last["type"], type);
    EXPECT_EQ(last["status"], "approved");
    EXPECT_EQ(last["total_days"], 3);
    // is_paid is compared with a bool worked out per kind, so "unbezahlt" must give false and the
    // other four must give true.
    EXPECT_EQ(last["is_paid"], std::string(type) != "unbezahlt");
  }
  // Everyone else still has no absence: the entry names its person.
  auto others = service.get("/api/v1/sv/absences?staff_id=" + v.person("bartender").id + "&year=2030", v.token("owner"));
  // A list for a different person comes back empty, so the five entries above are tied to the
  // server and not to the venue.
  EXPECT_EQ(others.json().size(), 0u);

  struct Bad {
    nlohmann::json body;
    const char* field;
  };
  // Each body spoils exactly one field: staff_id is left out, "vacation" is not one of the kinds,
  // or the end (06-05 to 06-02) lies before the start. The 422 body must mention that field.
  const Bad bad[] = {
      {{{"type", "urlaub"}, {"start_date", "2030-06-02"}, {"end_date", "2030-06-02"}}, "staff_id"},
      {{{"staff_id", server.id}, {"type", "vacation"}, {"start_date", "2030-06-02"}, {"end_date", "2030-06-02"}}, "type"},
      {{{"staff_id", server.id}, {"type", "urlaub"}, {"start_date", "2030-06-05"}, {"end_date", "2030-06-02"}}, "end_date"},
  };
  for (const auto& b : bad) {
    auto r = service.post("/api/v1/sv/absences", b.body, v.token("manager"));
    EXPECT_EQ(r.status, 422) << r.body;
    // The field name only has to appear somewhere in the response text; the test does not ask for
    // a particular JSON shape.
    EXPECT_NE(r.body.find(b.field), std::string::npos) << r.body;
  }
}

// A bartender may file for themselves, and the request comes back "pending", unlike the
// manager-filed entries, which come back approved. The same request filed for the server is
// refused with 403.
TEST_F(Absences, StaffRequestOnlyTheirOwnAndTheRequestWaits) {
  const auto& bartender = v.person("bartender");
  auto own = service.post("/api/v1/sv/absences",
                          {{"staff_id", bartender.id}, {"type", "urlaub"}, {"start_date", "2030-07-01"}, {"end_date", "2030-07-01"}},
                          v.token("bartender"));
  ASSERT_EQ(own.status, 201) << own.body;
  EXPECT_EQ(own.json()["status"], "pending");
  auto other = service.post("/api/v1/sv/absences",
                            {{"staff_id", v.person("server").id}, {"type", "urlaub"}, {"start_date", "2030-07-01"}, {"end_date", "2030-07-01"}},
                            v.token("bartender"));
  EXPECT_EQ(other.status, 403);
}

// Availabilities answer a successful post with 200, not 201. The server may set their own day but
// not the bartender's, and the manager overwrites the server's day.
TEST_F(Absences, AvailabilityOwnForEveryoneAnyoneForManagement) {
  const auto& server = v.person("server");
  auto own = service.post("/api/v1/sv/availabilities", {{"staff_id", server.id}, {"date", "2030-06-10"}, {"type", "partial"}},
                          v.token("server"));
  ASSERT_EQ(own.status, 200) << own.body;
  EXPECT_EQ(service.post("/api/v1/sv/availabilities",
                         {{"staff_id", v.person("bartender").id}, {"date", "2030-06-10"}, {"type", "available"}},
                         v.token("server")).status, 403);
  // Management overwrites the same day: one entry per person and day.
  ASSERT_EQ(service.post("/api/v1/sv/availabilities", {{"staff_id", server.id}, {"date", "2030-06-10"}, {"type", "unavailable"}},
                         v.token("manager")).status, 200);
  // "urlaub" is an absence kind, not an availability type, so it is refused with 422 and the
  // manager's "unavailable" stays.
  EXPECT_EQ(service.post("/api/v1/sv/availabilities", {{"staff_id", server.id}, {"date", "2030-06-10"}, {"type", "urlaub"}},
                         v.token("manager")).status, 422);
  // Read with the staff role's token, the month holds exactly one entry with the manager's value,
  // which shows the second post replaced the first rather than adding to it.
  auto list = service.get("/api/v1/sv/availabilities?date_from=2030-06-01&date_to=2030-06-30", v.token("staff")).json();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["type"], "unavailable");
  EXPECT_EQ(list[0]["date"], "2030-06-10");
}

}  // namespace
}  // namespace quillet::test
