#pragma once
// Training assignments per member, as the staff directory shows them. No
// courses are assigned yet, so every member's list is empty.
#include "http/route_table.hpp"

namespace quillet::team {

http::Response compliance_by_employee(http::Context& ctx);   // GET /compliance/by-employee
http::Response compliance_of_employee(http::Context& ctx);   // GET /compliance/by-employee/{id}

}  // namespace quillet::team
