// Health data is management's: the kind of an absence ("krank") and its
// notes reach owner, super_admin and manager only. Every other role sees that
// a colleague is away and when, in the absence list and in the available
// staff of a shift alike.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

class HealthData : public ApiTest {
 protected:
  void SetUp() override {
    v = make_team_venue(service, "HEALTH", 500000);
    sick = v.person("server").id;
    service.with_venue(v.id, [&](store::VenueDb& db) {
      team::insert_absence(db, {store::new_id(), sick, "", "krank", "2030-03-15", "2030-03-17",
                                std::string("Grippe, Attest folgt")});
    });
    shift = create_shift(service, v, "2030-03-16", "10:00", "18:00");
    publish(service, v, shift);
  }

  static bool is_management(const std::string& role) {
    return role == "owner" || role == "super_admin" || role == "manager";
  }

  TeamVenue v;
  std::string sick, shift;
};

TEST_F(HealthData, OnlyManagementSeesTheKindAndNotesOfAnAbsence) {
  for (const auto& role : team_roles()) {
    SCOPED_TRACE(role);
    const bool full = is_management(role);

    auto list = service.get("/api/v1/sv/absences?year=2030", v.token(role));
    ASSERT_EQ(list.status, 200) << list.body;
    const auto absences = list.json();
    ASSERT_EQ(absences.size(), 1u);
    const auto& a = absences[0];
    EXPECT_EQ(a["staff_id"], sick);
    EXPECT_EQ(a["start_date"], "2030-03-15");
    EXPECT_EQ(a["end_date"], "2030-03-17");
    EXPECT_EQ(a["absence_type"], full ? "krank" : "abwesend");
    EXPECT_EQ(a["type"], full ? "krank" : "abwesend");
    EXPECT_EQ(a["notes"], full ? nlohmann::json("Grippe, Attest folgt") : nlohmann::json(nullptr));

    auto staff = service.get("/api/v1/sv/shifts/" + shift + "/available-staff", v.token(role));
    ASSERT_EQ(staff.status, 200) << staff.body;
    for (const auto& e : staff.json()) {
      if (e["id"] != sick) continue;
      EXPECT_EQ(e["is_available"], false);
      EXPECT_EQ(e["reason"], full ? "Abwesend (Krank, 15.03.–17.03.)" : "Abwesend (15.03.–17.03.)");
    }
    // Nothing of it anywhere in the answers of other roles.
    if (!full) {
      for (const auto* body : {&list.body, &staff.body}) {
        EXPECT_EQ(body->find("rank"), std::string::npos) << *body;
        EXPECT_EQ(body->find("Grippe"), std::string::npos) << *body;
      }
    }
  }
}

TEST_F(HealthData, VacationIsUndisclosedToo) {
  // Showing "urlaub" but hiding "krank" would tell the one from the other.
  add_absence(service, v, v.person("bartender").id, "urlaub", "2030-05-01", "2030-05-10");
  auto list =
      service.get("/api/v1/sv/absences?date_from=2030-05-01&date_to=2030-05-31", v.token("staff"));
  ASSERT_EQ(list.status, 200) << list.body;
  ASSERT_EQ(list.json().size(), 1u);
  EXPECT_EQ(list.json()[0]["absence_type"], "abwesend");
}

}  // namespace
}  // namespace quillet::test
