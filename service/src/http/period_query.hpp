#pragma once
// The period query every workbook export reads: `period` = week (Monday to
// Sunday), month or year around `today`, or `date_from` / `date_to`. A range
// given by one end stays in that end's month; neither means the current month.
#include "http/input.hpp"

namespace quillet::http {

DayPeriod period_query(const Request& req, int today);

}  // namespace quillet::http
