/*
 * Declares the single entry point that installs all team routes with their PIN dependencies.
 */
#pragma once
#include "http/route_table.hpp"
#include "identity/pin.hpp"
#include "identity/pin_choice.hpp"

namespace quillet::team {

void register_team_routes(http::RouteTable& table, const identity::PinHasher& pins,
                          identity::PinChoices& pin_choices);

}  // namespace quillet::team
