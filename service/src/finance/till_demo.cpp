/*
 * Seeds the demo venue's till with its recent closed business days and the running one. The days
 * come from the revenue store's days with takings. Each day is opened with the same float and
 * given a few bookings based on its position in the list. All days but the last are then closed
 * with a count that differs from the expected drawer by the matching entry of kCountDifferences.
 */
#include "finance/till_demo.hpp"

#include <vector>

#include "finance/business_day.hpp"
#include "finance/till_store.hpp"
#include "finance/till_summary.hpp"
#include "insight/revenue_store.hpp"

namespace quillet::finance {

namespace {

constexpr int kClosedDays = 6;
constexpr std::int64_t kFloatCents = 20000;
// What the count differed from the expected drawer, day by day.
constexpr std::int64_t kCountDifferences[kClosedDays] = {0, -350, 120, 0, -80, -1250};

}  // namespace

void seed_till_week(store::VenueDb& v, const demo::DemoVenue& venue, const common::VenueZone& zone, int today) {
  const auto& by = venue.member("owner").id;
  const auto at = [&](int day, int minute) { return common::format_instant(zone.to_utc(day, minute)); };
  // Made in the small hours, the demo's open day is the business day still running.
  const int open_day = business_today(v) == today - 1 ? today - 1 : today;
  // The last days the bar had takings (it rests on some weekdays), then the open one.
  std::vector<int> days;
  for (const auto& r : insight::revenue_between(v, common::format_day(open_day - 21), common::format_day(open_day - 1)))
    if (r.gross_cents > 0) days.push_back(*common::parse_day(r.day));
  // Keeps only the last kClosedDays entries: with nine days with takings the first three are
  // dropped, and with fewer all stay. So n of a closed day never exceeds 5, and kCountDifferences
  // stays in range.
  if (days.size() > std::size_t(kClosedDays)) days.erase(days.begin(), days.end() - kClosedDays);
  days.push_back(open_day);
  for (std::size_t i = 0; i < days.size(); ++i) {
    const int day = days[i];
    const int n = int(i);
    // .value() throws if a till day for that date already exists.
    const auto id = open_till_day(v, common::format_day(day), kFloatCents, by, at(day, 17 * 60)).value();
    if (n % 2 == 0) {
      // Even positions get a cost payout that grows with n: n = 2 gives 1490 + 220 = 1710 cents.
      TillMovement ice{"", "payout", 1490 + 110 * n, "Eis und Limetten nachgekauft", true, "wareneinkauf_extern"};
      add_till_movement(v, id, ice, by, at(day, 20 * 60 + 15));
    }
    if (common::weekday(day) == 4) {  // Friday
      TillExtraCost dj{"", "DJ Freitag", 15000, "personal_extern", "privat", std::nullopt};
      add_till_extra_cost(v, id, dj, by, at(day, 23 * 60));
    }
    if (n == 3) {
      TillExtraCost fee{"", "GEMA-Gebühr Veranstaltung", 4280, "gebuehren_abgaben", "bank", std::nullopt};
      add_till_extra_cost(v, id, fee, by, at(day, 18 * 60));
    }
    if (day == open_day) {
      for (const auto& [cents, minute] : {std::pair{18450, 19 * 60}, std::pair{9720, 21 * 60 + 30}})
        add_till_movement(v, id, {"", "bar_cash", cents, "Übergabe Thekenkasse", false, std::nullopt}, by,
                          at(day, minute));
      add_till_movement(v, id, {"", "payout", 2000, "Trinkgeld Aushilfe", false, std::nullopt}, by, at(day, 22 * 60));
      continue;
    }
    // The count is the summary's expected drawer plus the day's entry, so it differs from the
    // expected drawer by exactly that value. The day is closed in the small hours of the following
    // day.
    const auto expected = till_summary_json(v, *till_day(v, id))["kassensturz"]["expected_drawer_cents"];
    close_till_day(v, id, expected.get<std::int64_t>() + kCountDifferences[n], by, at(day + 1, 2 * 60 + 45));
  }
}

}  // namespace quillet::finance
