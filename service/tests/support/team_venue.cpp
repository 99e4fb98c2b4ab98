#include "support/team_venue.hpp"

#include <gtest/gtest.h>

namespace quillet::test {

const std::vector<std::string>& team_roles() {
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
  auto r = service.post("/api/v1/sv/shifts",
                        {{"shift_type", area},
                         {"start_time", start},
                         {"end_time", end},
                         {"shift_date", day},
                         {"required_count", required},
                         {"break_minutes", 30}},
                        v.token("manager"));
  EXPECT_EQ(r.status, 201) << r.body;
  return r.status == 201 ? r.json().at("id").get<std::string>() : std::string();
}

void assign(TestService& service, const TeamVenue& v, const std::string& shift_id,
            const std::string& staff_id) {
  auto r = service.post("/api/v1/sv/shifts/" + shift_id + "/assign", {{"staff_id", staff_id}},
                        v.token("manager"));
  ASSERT_EQ(r.status, 200) << r.body;
}

void publish(TestService& service, const TeamVenue& v, const std::string& shift_id) {
  auto r = service.post("/api/v1/sv/shifts/" + shift_id + "/publish", nlohmann::json(), v.token("manager"));
  ASSERT_EQ(r.status, 200) << r.body;
}

std::string add_absence(TestService& service, const TeamVenue& v, const std::string& staff_id,
                        const std::string& type, const std::string& first,
                        const std::string& last) {
  const std::string id = store::new_id();
  service.with_venue(v.id, [&](store::VenueDb& db) {
    team::insert_absence(db, {id, staff_id, "", type, first, last, std::nullopt});
  });
  return id;
}

std::string add_clock_entry(TestService& service, const TeamVenue& v, const std::string& staff_id,
                            const std::optional<std::string>& shift_id,
                            const std::string& work_date, const std::string& clock_in,
                            const std::optional<std::string>& clock_out, const std::string& status,
                            int break_minutes) {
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
  r.status = "pending";
  r.requester_id = requester;
  r.claimant_id = claimant;
  r.reason = reason;
  r.created_at = store::now_instant();
  service.with_venue(v.id, [&](store::VenueDb& db) { team::insert_coverage_request(db, r); });
  return r.id;
}

const std::vector<RouteProbe>& team_route_probes() {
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
  };
  return probes;
}

const std::vector<RecordKind>& team_record_kinds() {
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
      {"coverage_request",
       "SELECT id FROM coverage_requests WHERE venue_id = :venue_id AND status = 'pending' "
       "ORDER BY created_at, shift_id, id LIMIT 1"},
  };
  return kinds;
}

}  // namespace quillet::test
