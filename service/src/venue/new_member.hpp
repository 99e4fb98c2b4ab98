#pragma once
// Management adds members (POST /owner/staff), each with the PIN they will
// sign in with; the form offers a PIN the service suggests, one that no
// colleague has (POST /owner/staff/pin-suggestion: a new one each time).
#include "http/route_table.hpp"
#include "identity/pin.hpp"
#include "identity/pin_choice.hpp"

namespace quillet::venue {

http::Response create_member(http::Context& ctx, const identity::PinHasher& pins,
                             identity::PinChoices& choices);
http::Response pin_suggestion(http::Context& ctx, const identity::PinHasher& pins);

}  // namespace quillet::venue
