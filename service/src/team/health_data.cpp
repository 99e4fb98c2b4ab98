/*
 * Whether health details of absences are shown depends on the caller's role alone, namely whether
 * it counts as management.
 */
#include "team/health_data.hpp"

#include <algorithm>

namespace quillet::team {

bool sees_health_data(const http::Caller& viewer) { return http::roles::is_management(viewer.role); }

}  // namespace quillet::team
