#pragma once
#include "http/route_table.hpp"
#include "identity/pin.hpp"
#include "identity/pin_choice.hpp"

namespace quillet::venue {
void register_venue_routes(http::RouteTable& t, const identity::PinHasher& pins, identity::PinChoices& pin_choices);
}
