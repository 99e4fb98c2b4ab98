#pragma once
// Who sees the venue's revenue, forecast and plan: management and the
// accounting roles. Every read that shows revenue asks here.
#include <string_view>

#include "http/route_table.hpp"

namespace quillet::insight {

inline http::roles::List revenue_roles() {
  return http::roles::management_and({"buchhaltung", "finance"});
}

inline bool sees_revenue(std::string_view role) {
  for (const auto& r : revenue_roles())
    if (r == role) return true;
  return false;
}

}  // namespace quillet::insight
