#pragma once
#include "http/input.hpp"
#include "http/route_table.hpp"
#include "store/database.hpp"
#include "team/lohn_report.hpp"

namespace quillet::team {

// GET /timeclock/export/lohn?period=week|month|year, or ?date_from=…&date_to=…
// (the current month when neither is given): released hours only.
http::Response export_lohn(http::Context& ctx);

// The period's released hours per person, as the payroll workbook shows them.
LohnReport lohn_report(store::VenueDb& db, const http::DayPeriod& period);

}  // namespace quillet::team
