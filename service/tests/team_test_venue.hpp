/*
 * Builds a fully staffed test venue and arranges team data for the API tests. make_team_venue
 * creates the venue, adds one member per role in team_roles order and signs each one in, keeping
 * members and tokens in a TeamVenue keyed by role. create_shift and assign go through the HTTP API
 * with the manager's token. add_absence and add_clock_entry write straight into the venue
 * database, so no API validation or role check applies to them.
 */
#pragma once
// A venue with one member of each role the team routes tell apart, signed in,
// and helpers to arrange shifts, absences and clock entries.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/test_service.hpp"
#include "team/absence_store.hpp"
#include "team/clock_store.hpp"
#include "team/coverage_store.hpp"

namespace quillet::test {

struct TeamVenue {
  std::string id;
  std::string code;
  std::map<std::string, Member> people;       // by role
  std::map<std::string, std::string> tokens;  // by role

  // Both lookups use at, so a role outside team_roles throws std::out_of_range instead of adding
  // an empty entry.
  const std::string& token(const std::string& role) const { return tokens.at(role); }
  const Member& person(const std::string& role) const { return people.at(role); }
};

// Built once on first call. The order fixes each role's PIN offset in make_team_venue.
inline const std::vector<std::string>& team_roles() {
  static const std::vector<std::string> roles{"owner",       "super_admin", "manager", "staff",
                                              "buchhaltung", "finance",     "server",  "bartender"};
  return roles;
}

// PINs differ per venue by `pin_base`, so two venues never share a PIN.
inline TeamVenue make_team_venue(TestService& service, const std::string& code, int pin_base) {
  TeamVenue v;
  v.code = code;
  v.id = service.create_venue(code, "Lokal " + code);
  int n = 0;
  for (const auto& role : team_roles()) {
    // n runs from 1 to 8, so base 400000 gives 400011, 400022 up to 400088. Bases 100000 apart
    // keep the venues' ranges apart, and the base must keep all eight PINs at six digits.
    const std::string pin = std::to_string(pin_base + 11 * ++n);
    // The role becomes the last name, giving display names such as "Person bartender", which the
    // timeclock tests compare against.
    const std::string first = role == "manager" ? "Jonas" : role == "owner" ? "Katrin" : "Person";
    Member m = service.add_member(v.id, role, pin, first, role);
    v.people.emplace(role, m);
    // Signing in right after creation lets tests use every role's token without a separate sign-in
    // step.
    v.tokens.emplace(role, service.sign_in(code, pin, m.id));
  }
  return v;
}

inline std::string create_shift(TestService& service, const TeamVenue& v, const std::string& day,
                                const std::string& start, const std::string& end,
                                const std::string& area = "Theke", int required = 1) {
  auto r = service.post("/api/v1/sv/shifts",
                        {{"shift_type", area},
                         {"start_time", start},
                         {"end_time", end},
                         {"shift_date", day},
                         {"required_count", required},
                         {"break_minutes", 30}},
                        v.token("manager"));
  EXPECT_EQ(r.status, 201) << r.body;
  // On failure the expectation is already recorded and an empty id is returned, so the calling
  // test carries on.
  return r.status == 201 ? r.json().at("id").get<std::string>() : std::string();
}

inline void assign(TestService& service, const TeamVenue& v, const std::string& shift_id,
                   const std::string& staff_id) {
  auto r = service.post("/api/v1/sv/shifts/" + shift_id + "/assign", {{"staff_id", staff_id}},
                        v.token("manager"));
  ASSERT_EQ(r.status, 200) << r.body;
}

inline std::string add_absence(TestService& service, const TeamVenue& v,
                               const std::string& staff_id, const std::string& type,
                               const std::string& first, const std::string& last) {
  // The id is made here and returned, so the test can refer to the absence later.
  const std::string id = store::new_id();
  service.with_venue(v.id, [&](store::VenueDb& db) {
    // Written straight to the store with no HTTP call, so no role check or validation applies.
    team::insert_absence(db, {id, staff_id, "", type, first, last, std::nullopt});
  });
  return id;
}

// A clock entry as the time clock would have written it.
inline std::string add_clock_entry(TestService& service, const TeamVenue& v,
                                   const std::string& staff_id,
                                   const std::optional<std::string>& shift_id,
                                   const std::string& work_date, const std::string& clock_in,
                                   const std::optional<std::string>& clock_out,
                                   const std::string& status, int break_minutes = 0) {
  team::ClockEntry e;
  e.id = store::new_id();
  e.staff_id = staff_id;
  e.shift_id = shift_id;
  e.work_date = work_date;
  e.clock_in = clock_in;
  e.clock_out = clock_out;
  e.break_minutes = break_minutes;
  e.status = status;
  // Inserted directly, so any status and any times, including an open entry without clock-out, can
  // be set up without clocking in.
  service.with_venue(v.id, [&](store::VenueDb& db) { team::insert_entry(db, e); });
  return e.id;
}

}  // namespace quillet::test
