#pragma once
// Handlers of the guest areas and their tables (tables screen, floor plan).
#include "http/route_table.hpp"

namespace quillet::guests {

http::Response list_areas(http::Context& ctx);
http::Response create_area(http::Context& ctx);
http::Response update_area(http::Context& ctx);
http::Response list_area_tables(http::Context& ctx);
http::Response create_table(http::Context& ctx);
http::Response update_table(http::Context& ctx);

}  // namespace quillet::guests
