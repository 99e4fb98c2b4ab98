#pragma once
// GET /briefing: the weekly reports, each finished week's written when it is
// first asked for.
#include <string>

#include "http/route_table.hpp"

namespace quillet::insight {

int iso_week_number(int day);
// "12.345 €": whole euros with German thousands separators.
std::string german_euros(double euros);

http::Response list_briefings(http::Context& ctx);

}  // namespace quillet::insight
