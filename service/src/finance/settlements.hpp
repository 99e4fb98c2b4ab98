#pragma once
// Settlements of a business day: review (approve, reject with a reason),
// the register closing report (each correction a new version until the day
// is final), and finalising the day, which writes its cash-book entry.
#include "http/route_table.hpp"

namespace quillet::finance {

http::Response settlements_of_day(http::Context& ctx);
http::Response settlement_detail(http::Context& ctx);
http::Response approve_settlement(http::Context& ctx);
http::Response reject_settlement(http::Context& ctx);
http::Response closing_reports(http::Context& ctx);
http::Response record_closing_report(http::Context& ctx);
http::Response extract_closing_report(http::Context& ctx);
http::Response finalize_day(http::Context& ctx);

}  // namespace quillet::finance
