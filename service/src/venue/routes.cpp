// The venue and the signed-in member's own record as every signed-in role
// sees them; the staff directory belongs to the team subsystem (team/staff_*).
#include "http/http_error.hpp"
#include "http/route_table.hpp"
#include "identity/members.hpp"
#include "identity/work_areas.hpp"

namespace quillet::venue {

using http::Context;
using http::Family;
using http::Response;

namespace {

// Filtering on the venue as well as the id means the caller's record is found only within their
// own venue; otherwise the answer is 404.
Response staff_me(Context& ctx) {
  auto row = ctx.db.query_one(std::string("SELECT ") + identity::kMemberColumns +
                                  " FROM staff WHERE id = :id AND venue_id = :venue_id",
                              {{"id", ctx.caller.staff_id}});
  if (!row) http::fail(404, "Diese Person gibt es in diesem Lokal nicht.");
  return Response::json(identity::own_record(*row));
}

// The venue's name is sent twice, under venue_name and under name, so readers of either key get
// it.
Response venue_info(Context& ctx) {
  auto row = ctx.db.query_one("SELECT id, code, name, timezone FROM venues WHERE id = :venue_id");
  if (!row) http::fail(404, "Dieses Lokal gibt es nicht.");
  return Response::json({{"id", row->str("id")},
                         {"venue_name", row->str("name")},
                         {"name", row->str("name")},
                         {"venue_code", row->str("code")},
                         {"timezone", row->str("timezone")}});
}

// Each work area becomes an object of id, label and icon, and the list is wrapped in an object
// under work_areas rather than sent as a bare array.
Response work_areas(Context& ctx) {
  auto list = nlohmann::json::array();
  for (const auto& a : identity::work_areas(ctx.db))
    list.push_back({{"id", a.id}, {"label", a.label}, {"icon", a.icon}});
  return Response::json({{"work_areas", std::move(list)}});
}

}  // namespace

// All three routes are read-only GETs under the sv family, which the tests reach as
// /api/v1/sv/..., and every role is allowed to call them.
void register_venue_routes(http::RouteTable& t) {
  using http::roles::all;
  t.add("GET", Family::sv, "/staff/me", all, staff_me);
  t.add("GET", Family::sv, "/venue", all, venue_info);
  t.add("GET", Family::sv, "/venue/work-areas", all, work_areas);
}

}  // namespace quillet::venue
