#include "team/health_data.hpp"

#include <algorithm>

namespace quillet::team {

bool sees_health_data(const http::Caller& viewer) {
  const auto& management = http::roles::management;
  return std::find(management.begin(), management.end(), viewer.role) != management.end();
}

}  // namespace quillet::team
