#pragma once
// The daily revenue store (filled by the point-of-sale import and the demo)
// and the venue's planning settings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::insight {

struct RevenueDay {
  std::string day;
  std::int64_t gross_cents = 0;
  std::int64_t net_cents = 0;
  std::int64_t cash_cents = 0;
  std::int64_t card_cents = 0;
  std::int64_t other_cents = 0;
  std::int64_t covers = 0;
  std::string source = "pos";
};

std::vector<RevenueDay> revenue_between(store::VenueDb& db, const std::string& first,
                                        const std::string& last);
// Gross takings of the days in [first, last]; nothing when none was recorded.
std::optional<std::int64_t> gross_between(store::VenueDb& db, const std::string& first,
                                          const std::string& last);
void put_revenue_day(store::VenueDb& db, const RevenueDay& d);

struct PlanningSettings {
  std::optional<std::string> federal_state;
  std::int64_t revenue_per_labor_hour_cents = 5500;
  int share_bar = 45, share_service = 35, share_door = 10, share_dj = 10;
};

PlanningSettings planning_settings(store::VenueDb& db);
void save_planning_settings(store::VenueDb& db, const PlanningSettings& s);

}  // namespace quillet::insight
