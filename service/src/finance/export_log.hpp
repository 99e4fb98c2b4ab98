#pragma once
// "Last exported": when each kind of export was last taken for the venue and
// by whom. Every export route records itself once its file is made, so a
// failed export leaves the earlier time standing.
#include "http/route_table.hpp"

namespace quillet::finance {

namespace export_type {
inline constexpr const char* lohn = "lohn";
inline constexpr const char* voller_bericht = "voller_bericht";
inline constexpr const char* datev = "datev";
}  // namespace export_type

void record_export(http::Context& ctx, const char* type);

// GET /exports/last
http::Response last_exports(http::Context& ctx);

}  // namespace quillet::finance
