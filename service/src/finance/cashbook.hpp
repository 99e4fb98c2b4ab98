#pragma once
// The cash book's routes: the month's entries, the balance, the revenue
// summary and daily series, voids and corrections, the DATEV text.
#include "http/route_table.hpp"

namespace quillet::finance {

http::Response list_entries(http::Context& ctx);
http::Response balance(http::Context& ctx);
http::Response revenue_summary(http::Context& ctx);
http::Response revenue_daily(http::Context& ctx);
http::Response void_entry(http::Context& ctx);
http::Response correct_entry(http::Context& ctx);
http::Response datev_export(http::Context& ctx);

}  // namespace quillet::finance
