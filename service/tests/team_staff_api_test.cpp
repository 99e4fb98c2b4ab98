// Staff records: who may hire, promote and manage whom; what the shared list
// shows and what only management's profile read does; the PIN; edits with a
// pending phone number; deactivation ending the person's tokens at once.
#include <gtest/gtest.h>

#include "support/team_venue.hpp"

namespace quillet::test {
namespace {

class StaffRecords : public ApiTest {
 protected:
  // Each test gets a fresh fixture, so each test starts from its own venue with one signed-in
  // member per role. The base 400000 gives PINs 400011 to 400088, and the chosen PIN 004711 used
  // later lies outside that range.
  void SetUp() override { v = make_team_venue(service, "STAFF1", 400000); }

  // Posts to the owner staff route with the token of the given role. Owner, manager and
  // super_admin all go through this one route, and the server answers 201 or 403 by the caller's
  // role.
  HttpResult hire(const std::string& as_role, const nlohmann::json& body) {
    return service.post("/api/v1/sv/owner/staff", body, v.token(as_role));
  }
  // Hires as owner with only a display name and returns the new id. A failed hire is recorded as a
  // test failure, and value's default then yields an empty id instead of throwing.
  std::string hire_staff(const std::string& name = "Neue Kraft") {
    auto r = hire("owner", {{"display_name", name}});
    EXPECT_EQ(r.status, 201) << r.body;
    return r.json().value("id", "");
  }
  TeamVenue v;
};

// Creating a member and inviting one follow the same rule: the owner (and
// super_admin) gives any role, a manager only the roles of daily work.
TEST_F(StaffRecords, WhoMayGiveWhichRole) {
  // One row per grant: who asks, which role they give, and whether the server must accept with 201
  // or refuse with 403.
  struct Case {
    const char* granter;
    const char* role;
    bool allowed;
  };
  const Case cases[] = {
      {"owner", "owner", true},        {"owner", "manager", true},    {"owner", "finance", true},
      {"owner", "buchhaltung", true},  {"owner", "staff", true},      {"owner", "super_admin", false},
      {"super_admin", "owner", true},  {"manager", "staff", true},    {"manager", "bartender", true},
      {"manager", "manager", false},   {"manager", "owner", false},   {"manager", "finance", false},
      {"manager", "buchhaltung", false}, {"owner", "system", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.granter) + " gives " + c.role);
    // The counter gives every case its own display name, so each case creates a distinct person.
    // The same case then goes through the invite route, which must follow the identical rule.
    auto created = hire(c.granter, {{"display_name", "Person " + std::to_string(++n)}, {"role", c.role}});
    EXPECT_EQ(created.status, c.allowed ? 201 : 403) << created.body;
    auto invite = service.post("/api/v1/sv/invites", {{"role", c.role}}, v.token(c.granter));
    EXPECT_EQ(invite.status, c.allowed ? 201 : 403) << invite.body;
  }
  // Promotion is the owner's alone, and an owner's role is not changed here.
  const auto target = hire_staff();
  // A manager's attempt to change a role is refused with 403.
  EXPECT_EQ(service.post("/api/v1/sv/staff/" + target + "/role", {{"role", "finance"}}, v.token("manager")).status, 403);
  auto promoted = service.post("/api/v1/sv/staff/" + target + "/role", {{"role", "manager"}}, v.token("owner"));
  ASSERT_EQ(promoted.status, 200) << promoted.body;
  // The response reports the new role under profile_role.
  EXPECT_EQ(promoted.json()["profile_role"], "manager");
  // Even super_admin, who may grant the owner role, gets 409 when the target is the owner; the
  // refusal is a conflict rather than a 403.
  EXPECT_EQ(service.post("/api/v1/sv/staff/" + v.person("owner").id + "/role", {{"role", "finance"}},
                         v.token("super_admin")).status, 409);
  // Now a manager, the person is beyond another manager's reach.
  EXPECT_EQ(service.patch("/api/v1/sv/owner/staff/" + target, {{"address_city", "Bonn"}}, v.token("manager")).status, 403);
  // Deactivation follows the same reach rule as editing.
  EXPECT_EQ(service.post("/api/v1/sv/owner/staff/" + target + "/deactivate", nlohmann::json::object(), v.token("manager")).status, 403);
}

TEST_F(StaffRecords, SensitiveFieldsOnlyInManagementsProfile) {
  const auto id = hire_staff("Lena Berg");
  // The IBAN is sent in lower case and with spaces, so the profile read below can show how it
  // comes back.
  auto saved = service.patch("/api/v1/sv/owner/staff/" + id,
                             {{"iban", "de89 3704 0044 0532 0130 00"}, {"bic", "COBADEFFXXX"}, {"tax_id", "12345678901"},
                              {"social_security_nr", "65170839J003"}, {"health_insurance", "AOK"},
                              {"address_street", "Hauptstraße"}, {"date_of_birth", "1995-04-02"}},
                             v.token("owner"));
  ASSERT_EQ(saved.status, 200) << saved.body;
  // Also lists fields that were never sent, such as bank_name and address_city, so a derived or
  // empty field appearing in the list is caught as well.
  const char* sensitive[] = {"iban", "bic", "bank_name", "tax_id", "social_security_nr", "health_insurance",
                             "health_insurance_name", "address_street", "address_city", "date_of_birth"};
  // Every team role, owner and manager included, must get the shared list without these fields.
  // The sensitive data is reachable only through the profile route.
  for (const auto& role : team_roles()) {
    SCOPED_TRACE(role);
    auto list = service.get("/api/v1/sv/staff/list", v.token(role));
    ASSERT_EQ(list.status, 200);
    for (const auto& m : list.json())
      for (const char* field : sensitive) EXPECT_FALSE(m.contains(field)) << field;
    // Searches the raw body for the normalised IBAN prefix, which catches the value even under a
    // field name missing from the array above.
    EXPECT_EQ(list.body.find("DE89"), std::string::npos);
  }
  auto profile = service.get("/api/v1/sv/staff/" + id + "/profile", v.token("manager"));
  ASSERT_EQ(profile.status, 200) << profile.body;
  // By the time it is read back, spaces are stripped and letters upper-cased, as the comparison
  // with the spaced, lower-case input shows.
  EXPECT_EQ(profile.json()["iban"], "DE89370400440532013000");
  EXPECT_EQ(profile.json()["date_of_birth"], "1995-04-02");
  // Accounting may read the shared list but not a profile: 403.
  EXPECT_EQ(service.get("/api/v1/sv/staff/" + id + "/profile", v.token("buchhaltung")).status, 403);
}

TEST_F(StaffRecords, HiringStoresTheFormAndGeneratesASixDigitPin) {
  auto r = hire("manager", {{"display_name", "Max Mustermann"},
                            {"employment_type", "vollzeit"},
                            {"start_date", "2026-02-01"},
                            {"activity", "Thekenkraft"},
                            {"arbeitsbereich", "Theke"},
                            {"phone", "+49 151 12345678"}});
  ASSERT_EQ(r.status, 201) << r.body;
  const auto m = r.json();
  // The single display name is split into first and last name, and with no role field the person
  // becomes staff.
  EXPECT_EQ(m["first_name"], "Max");
  EXPECT_EQ(m["last_name"], "Mustermann");
  EXPECT_EQ(m["role"], "staff");
  EXPECT_EQ(m["employment_type"], "vollzeit");
  // contract_type mirrors employment_type, although only employment_type was sent.
  EXPECT_EQ(m["contract_type"], "vollzeit");
  EXPECT_EQ(m["start_date"], "2026-02-01");
  EXPECT_EQ(m["activity"], "Thekenkraft");
  EXPECT_EQ(m["arbeitsbereich"], "Theke");
  // A phone number given at hiring starts unverified.
  EXPECT_EQ(m["phone_verified"], false);
  const std::string pin = m["pin"];
  // A generated PIN is returned with six characters. ASSERT stops the test before a malformed PIN
  // is used to sign in.
  ASSERT_EQ(pin.size(), 6u);
  // The response carries a PIN in clear, so it must be marked no-store.
  EXPECT_EQ(r.header("cache-control"), "no-store");
  // The generated PIN signs the person in.
  EXPECT_FALSE(service.sign_in("STAFF1", pin, m["id"]).empty());

  // A chosen PIN must have exactly six digits; a chosen one is not echoed.
  for (const char* bad : {"1234", "12345678", "12a456"})
    EXPECT_EQ(hire("owner", {{"display_name", "Kurz Pin"}, {"pin", bad}}).status, 422) << bad;
  // Leading zeros count toward the six digits, so the PIN is handled as a digit string.
  auto chosen = hire("owner", {{"display_name", "Null Pin"}, {"pin", "004711"}});
  ASSERT_EQ(chosen.status, 201) << chosen.body;
  EXPECT_FALSE(chosen.json().contains("pin"));
  // A second person may not get a PIN already taken in the venue: 409.
  EXPECT_EQ(hire("owner", {{"display_name", "Noch Wer"}, {"pin", "004711"}}).status, 409);
}

TEST_F(StaffRecords, EditsWithAPendingPhoneNumber) {
  auto created = hire("owner", {{"display_name", "Eva Roth"}, {"phone", "+49 151 1111"}});
  const std::string id = created.json()["id"];
  auto edit = service.patch("/api/v1/sv/owner/staff/" + id,
                            {{"phone", "+49 151 2222"}, {"hourly_rate", "12,50"}, {"address_city", "Köln"},
                             {"last_name", "Roth-Berg"}},
                            v.token("manager"));
  ASSERT_EQ(edit.status, 200) << edit.body;
  auto e = edit.json();
  // Changing the phone does not replace the current number. The new one waits in phone_pending
  // until it is confirmed.
  EXPECT_EQ(e["phone"], "+49 151 1111");
  EXPECT_EQ(e["phone_pending"], "+49 151 2222");
  // A decimal comma in the string is accepted and stored as the number 12.5.
  EXPECT_EQ(e["hourly_rate"], 12.5);
  // The display name is rebuilt from the stored first name and the new last name.
  EXPECT_EQ(e["display_name"], "Eva Roth-Berg");
  // A non-numeric rate is rejected with an error detail that names the hourly_rate field.
  EXPECT_EQ(service.patch("/api/v1/sv/owner/staff/" + id, {{"hourly_rate", "zwölf"}}, v.token("owner")).detail().find("hourly_rate") != std::string::npos, true);
  // Dates must be ISO formatted; the day-first dotted form is refused with 422.
  EXPECT_EQ(service.patch("/api/v1/sv/owner/staff/" + id, {{"start_date", "01.02.2026"}}, v.token("owner")).status, 422);

  // Withdrawing the pending number clears phone_pending, and the profile then shows it as null.
  auto withdrawn = service.del("/api/v1/sv/owner/staff/" + id + "/phone-pending", v.token("manager"));
  ASSERT_EQ(withdrawn.status, 200) << withdrawn.body;
  EXPECT_EQ(service.get("/api/v1/sv/staff/" + id + "/profile", v.token("owner")).json()["phone_pending"], nullptr);

  // The person confirms a new number themselves.
  service.patch("/api/v1/sv/owner/staff/" + v.person("server").id, {{"phone", "+49 170 3333"}}, v.token("owner"));
  // The person's own token confirms the number. The pending number moves into phone and is marked
  // verified.
  auto confirmed = service.post("/api/v1/sv/staff/me/phone-confirm", nlohmann::json::object(), v.token("server"));
  ASSERT_EQ(confirmed.status, 200) << confirmed.body;
  EXPECT_EQ(confirmed.json()["phone"], "+49 170 3333");
  EXPECT_EQ(confirmed.json()["phone_verified"], true);
}

TEST_F(StaffRecords, DeactivationEndsTokensAtTheNextRequestAndKeepsTheRecord) {
  const auto& server = v.person("server");
  // The token is taken before deactivation so that the same token can be tried again afterwards.
  const std::string token = v.token("server");
  ASSERT_EQ(service.get("/api/v1/sv/staff/me", token).status, 200);
  auto off = service.post("/api/v1/sv/owner/staff/" + server.id + "/deactivate", nlohmann::json::object(), v.token("manager"));
  ASSERT_EQ(off.status, 200) << off.body;
  EXPECT_EQ(off.json()["is_active"], false);
  // The token that worked a moment ago is refused with 401 on its very next use, with no sign-out
  // step in between.
  EXPECT_EQ(service.get("/api/v1/sv/staff/me", token).status, 401);
  auto list = service.get("/api/v1/sv/staff/list", v.token("owner")).json();
  // The record is kept: the owner's list still holds the person, marked inactive.
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const auto& m) { return m["id"] == server.id && m["is_active"] == false; }));
  // Nobody switches themselves off; reactivation is the owner's.
  EXPECT_EQ(service.post("/api/v1/sv/owner/staff/" + v.person("manager").id + "/deactivate", nlohmann::json::object(), v.token("manager")).status, 409);
  EXPECT_EQ(service.post("/api/v1/sv/owner/staff/" + server.id + "/reactivate", nlohmann::json::object(), v.token("manager")).status, 403);
  auto on = service.post("/api/v1/sv/owner/staff/" + server.id + "/reactivate", nlohmann::json::object(), v.token("owner"));
  ASSERT_EQ(on.status, 200) << on.body;
  EXPECT_EQ(on.json()["is_active"], true);
  // After reactivation the original PIN signs in again, so deactivation left the PIN in place.
  EXPECT_FALSE(service.sign_in("STAFF1", server.pin, server.id).empty());
}

TEST_F(StaffRecords, MerchandiseAccessPerPerson) {
  const auto id = hire_staff("Tom Lager");
  // A manager sets the per-person merchandise access flag, and the response returns the updated
  // member with its display name.
  auto r = service.post("/api/v1/sv/staff/" + id + "/warenwirtschaft-access", {{"granted", true}}, v.token("manager"));
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.json()["warenwirtschaft_access"], true);
  EXPECT_EQ(r.json()["display_name"], "Tom Lager");
  // The flag shows in the shared list and is visible even to the staff role.
  auto list = service.get("/api/v1/sv/staff/list", v.token("staff")).json();
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const auto& m) { return m["id"] == id && m["warenwirtschaft_access"] == true; }));
}

}  // namespace
}  // namespace quillet::test
