#pragma once
// The daily till's routes (/api/v1/tk): business days from opening to
// closing, the till's bookings and the day summary. Management only.
#include "http/route_table.hpp"

namespace quillet::finance {

http::Response current_business_day(http::Context& ctx);
http::Response business_day_on_date(http::Context& ctx);
http::Response business_day_summary(http::Context& ctx);
http::Response open_business_day(http::Context& ctx);
http::Response book_cash_entry(http::Context& ctx);
http::Response book_extra_cost(http::Context& ctx);
http::Response close_business_day(http::Context& ctx);

}  // namespace quillet::finance
