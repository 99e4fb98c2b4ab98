// Invitation codes: the QR payload, and redemption by the companion app —
// once, before expiry, only with the venue the code belongs to.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

// Fixture with two venues, so that listing and redemption can be checked against a venue the code
// does not belong to.
class Invitations : public ApiTest {
 protected:
  void SetUp() override {
    v = make_team_venue(service, "INV1", 100000);
    other = make_team_venue(service, "INV2", 900000);
  }
  // Creates an invitation as owner for the given role and records a failure unless the answer is
  // 201; the body still comes back so the test can carry on.
  nlohmann::json invite(const std::string& role = "staff") {
    auto r = service.post("/api/v1/sv/invites", {{"role", role}}, v.token("owner"));
    EXPECT_EQ(r.status, 201) << r.body;
    return r.json();
  }
  // Redeems without any token, as the companion app does, always under the same display name; only
  // venue code, invitation code and PIN vary between calls.
  HttpResult redeem(const std::string& venue_code, const std::string& code, const std::string& pin) {
    return service.post("/api/v1/sv/invites/redeem",
                        {{"venue_code", venue_code}, {"code", code}, {"display_name", "Nina Neu"}, {"pin", pin}});
  }
  TeamVenue v, other;
};

TEST_F(Invitations, CreatedWithCodeRoleExpiryAndQrPayload) {
  const auto i = invite("manager");
  const std::string code = i["code"];
  EXPECT_EQ(code.size(), 8u);
  EXPECT_EQ(i["venue_code"], "INV1");
  EXPECT_EQ(i["role"], "manager");
  EXPECT_EQ(i["status"], "pending");
  EXPECT_EQ(i["created_by"], v.person("owner").display_name);
  EXPECT_EQ(i["qr_payload"], "INVITE:" + code + "|VENUE:INV1");
  // Compares as strings, which orders instants correctly only while both sides use the same
  // ISO-8601 form.
  EXPECT_GT(i["expires_at"].get<std::string>(), store::now_instant());
  auto list = service.get("/api/v1/sv/invites", v.token("manager")).json();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["code"], code);
  // The other venue's owner sees an empty list, not the first venue's invitation.
  EXPECT_EQ(service.get("/api/v1/sv/invites", other.token("owner")).json().size(), 0u);
}

TEST_F(Invitations, RedeemedOnceWithItsRoleInItsVenueOnly) {
  const std::string code = invite("manager")["code"];
  // Another venue's code names nothing there.
  EXPECT_EQ(redeem("INV2", code, "123456").status, 404);
  EXPECT_EQ(redeem("INV1", "ZZZZZZZZ", "123456").status, 404);
  // A five-digit PIN is refused before redemption, so the code is still usable for the valid call
  // below.
  EXPECT_EQ(redeem("INV1", code, "12345").status, 422);

  auto first = redeem("INV1", code, "123456");
  ASSERT_EQ(first.status, 201) << first.body;
  EXPECT_EQ(first.json()["role"], "manager");
  const std::string id = first.json()["id"];
  EXPECT_FALSE(service.sign_in("INV1", "123456", id).empty());
  // A second redemption is refused as a conflict even with a different PIN, and the listing then
  // shows the code as used.
  EXPECT_EQ(redeem("INV1", code, "654321").status, 409);
  auto list = service.get("/api/v1/sv/invites", v.token("owner")).json();
  EXPECT_EQ(list[0]["status"], "used");
}

TEST_F(Invitations, AnExpiredCodeIsRefused) {
  const std::string code = invite()["code"];
  // Moves the expiry into the past directly in the database, because the API offers no way to age
  // an invitation.
  service.with_venue(v.id, [&](store::VenueDb& db) {
    db.exec("UPDATE staff_invitations SET expires_at = '2020-01-01T00:00:00Z' WHERE venue_id = :venue_id");
  });
  auto r = redeem("INV1", code, "123456");
  EXPECT_EQ(r.status, 409);
  EXPECT_NE(r.detail().find("abgelaufen"), std::string::npos) << r.body;
}

}  // namespace
}  // namespace quillet::test
