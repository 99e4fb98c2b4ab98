#pragma once
// A shift plan is a draft until management publishes it: other roles read
// only published shifts, so nobody plans their week around a draft that
// still changes.
#include "http/route_table.hpp"
#include "team/shift_store.hpp"

namespace quillet::team {

inline bool sees_draft_shifts(const http::Caller& viewer) { return http::roles::is_management(viewer.role); }

inline bool is_published(const Shift& s) { return s.status == "confirmed"; }

}  // namespace quillet::team
