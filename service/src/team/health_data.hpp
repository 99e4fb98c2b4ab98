#pragma once
// Health data — the kind of an absence ("krank" above all) and its notes —
// is for management only. Other roles see that a colleague is away and when,
// never why, in every read that shows an absence.
#include "http/route_table.hpp"

namespace quillet::team {

bool sees_health_data(const http::Caller& viewer);

// The kind of absence shown to whoever may not see health data: every kind,
// vacation too, or "Urlaub" shown for some would give away the others.
inline constexpr const char* kUndisclosedAbsence = "abwesend";

}  // namespace quillet::team
