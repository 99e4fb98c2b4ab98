#pragma once
// Handlers of the time clock: entries waiting for review and their decision,
// correction requests and their decision, the history, a manager's direct
// correction. No one decides on or corrects their own time.
#include "http/route_table.hpp"

namespace quillet::team {

http::Response pending_review(http::Context& ctx);
http::Response review_entry(http::Context& ctx);
http::Response clock_history(http::Context& ctx);
http::Response correct_entry(http::Context& ctx);
http::Response pending_corrections_list(http::Context& ctx);
http::Response review_correction(http::Context& ctx);

}  // namespace quillet::team
