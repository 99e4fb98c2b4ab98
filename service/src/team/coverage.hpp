#pragma once
#include "http/route_table.hpp"

namespace quillet::team {

http::Response list_coverage_requests(http::Context& ctx);
// Approving a claim assigns the claimant; approving a release takes the
// requester off the shift and, when a colleague offered to take it, puts
// them on — with the same checks as any assignment.
http::Response decide_coverage_request(http::Context& ctx);

}  // namespace quillet::team
