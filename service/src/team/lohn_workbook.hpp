#pragma once
// The payroll-preparation workbook: a summary per person and the single
// released entries behind it, as number, date and time cells a payroll
// office can calculate with.
#include <string>

#include "team/lohn_report.hpp"

namespace quillet::team {

// The .xlsx file as bytes.
std::string build_lohn_workbook(const LohnReport& report);

// "lohn_vorbereitung_<first>_<last>.xlsx"
std::string lohn_file_name(const LohnReport& report);

}  // namespace quillet::team
