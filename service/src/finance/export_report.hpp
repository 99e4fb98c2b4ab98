#pragma once
// The full venue report of a period as a workbook: a summary, the revenue
// per day, the cash book's entries and the released hours per person, each
// from what the venue's data holds for the period and nothing estimated.
#include <cstdint>
#include <string>
#include <vector>

#include "finance/cashbook_chain.hpp"
#include "http/input.hpp"
#include "insight/revenue_store.hpp"
#include "store/database.hpp"
#include "team/lohn_report.hpp"

namespace quillet::finance {

struct VenueReport {
  std::string first_day;
  std::string last_day;
  std::vector<insight::RevenueDay> revenue;  // by day
  std::vector<CashEntry> cash_entries;       // by number
  team::LohnReport work;                     // released hours only
  std::int64_t reservations = 0;             // neither cancelled nor rejected
  std::int64_t reserved_guests = 0;
};

VenueReport venue_report(store::VenueDb& db, const http::DayPeriod& period);

// The .xlsx file as bytes.
std::string build_report_workbook(const VenueReport& report);

// "bericht_<first>_<last>.xlsx"
std::string report_file_name(const VenueReport& report);

}  // namespace quillet::finance
