#pragma once

namespace quillet::host {

// SIGTERM and SIGINT end the event loop like a normal quit, so the page and
// its storage are shut down in order instead of being cut off.
void quit_on_termination_signals();

}  // namespace quillet::host
