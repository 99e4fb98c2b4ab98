#pragma once
#include "http/route_table.hpp"

namespace quillet::team {

void register_team_routes(http::RouteTable& table);

}  // namespace quillet::team
