#pragma once
// The monthly payroll evaluation: per member hours (approved clock entries;
// published shifts up to today where nobody clocked, marked as planned),
// shifts and gross pay, with the minijob warning and the month's totals.
// Pay rules are set per member: salary, and the confirmation of the rate.
#include "http/route_table.hpp"

namespace quillet::team {

http::Response payroll_evaluation(http::Context& ctx);  // GET /lohnauswertung?month=yyyy-MM
http::Response payroll_summary(http::Context& ctx);     // GET /payroll/summary?month=1-12&year=yyyy
http::Response payroll_config(http::Context& ctx);      // PATCH /payroll/config/{id}

}  // namespace quillet::team
