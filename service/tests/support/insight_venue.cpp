/*
 * Arranges insight fixtures. Revenue rows and the weekly opening times are written directly
 * through the store layer inside the venue's database, skipping the API. venue_today reads back
 * the service's own local day for a venue. The probe and record-kind tables join the
 * tenant-isolation probe.
 */
#include "support/insight_venue.hpp"

#include "common/civil_time.hpp"
#include "guests/open_times_store.hpp"
#include "guests/venue_clock.hpp"
#include "http/route_table.hpp"
#include "insight/revenue_store.hpp"

namespace quillet::test {

RoleVenue make_insight_venue(TestService& service, const std::string& code, int pin_base) {
  // Uses every role the route table knows, so each route can be tried with each role.
  return make_role_venue(service, code, http::roles::all, pin_base);
}

void put_revenue(TestService& service, const std::string& venue_id, int first, int last,
                 const std::function<std::int64_t(int)>& cents) {
  service.with_venue(venue_id, [&](store::VenueDb& db) {
    // One transaction covers the whole range, so a throw from `cents` or from a write leaves no
    // partial history.
    db.transaction([&] {
      for (int day = first; day <= last; ++day) {
        const auto gross = cents(day);
        // Zero or negative takings write no row at all, not a row of zero.
        if (gross <= 0) continue;
        insight::RevenueDay r;
        r.day = common::format_day(day);
        r.gross_cents = gross;
        // Integer division truncates. A gross of 11900 gives net 10000, card 5950 and cash 5950;
        // an odd gross of 101 gives card 50 and cash 51, so card plus cash always equals gross.
        r.net_cents = gross * 100 / 119;
        r.card_cents = gross / 2;
        r.cash_cents = gross - r.card_cents;
        r.source = "pos";
        insight::put_revenue_day(db, r);
      }
    });
  });
}

void set_open_except(TestService& service, const std::string& venue_id,
                     const std::vector<int>& rest_weekdays) {
  std::vector<guests::OpenTime> week;
  // Every weekday absent from rest_weekdays gets 17:00 to 01:00. replace_week then swaps the whole
  // stored week for this list.
  for (int wd = 0; wd < 7; ++wd)
    if (std::find(rest_weekdays.begin(), rest_weekdays.end(), wd) == rest_weekdays.end())
      week.push_back({wd, "17:00", "01:00"});
  service.with_venue(venue_id,
                     [&](store::VenueDb& db) { guests::OpenTimesStore(db).replace_week(week); });
}

int venue_today(TestService& service, const std::string& venue_id) {
  int today = 0;
  // The day is read through guests::venue_today on the venue's own database, not from the test
  // host's clock.
  service.with_venue(venue_id, [&](store::VenueDb& db) { today = guests::venue_today(db); });
  return today;
}

const std::vector<RouteProbe>& insight_route_probes() {
  static const std::vector<RouteProbe> probes{
      {"GET /api/v1/sv/dashboard/stats"},
      {"GET /api/v1/sv/timeclock/active"},
      {"GET /api/v1/sv/timeclock/no-shows"},
      {"GET /api/v1/sv/analytics/revenue-periods"},
      {"GET /api/v1/sv/pulse/analytics", {}, "?months=6"},
      {"GET /api/v1/sv/ooda/predictions/demand", {}, "?days=7"},
      {"GET /api/v1/sv/ooda/scheduler/latest"},
      {"POST /api/v1/sv/ooda/scheduler/generate"},  // plans the caller's venue only
      {"PATCH /api/v1/sv/ooda/scheduler/{plan_id}/approve", {{"plan_id", "staffing_plan"}}},
      {"GET /api/v1/sv/briefing"},
  };
  return probes;
}

const std::vector<RecordKind>& insight_record_kinds() {
  // Picks the draft plan with the highest seq, the one the approve probe targets.
  static const std::vector<RecordKind> kinds{
      {"staffing_plan",
       "SELECT id FROM staffing_plans WHERE venue_id = :venue_id AND status = 'draft' ORDER BY seq "
       "DESC LIMIT 1"},
  };
  return kinds;
}

}  // namespace quillet::test
