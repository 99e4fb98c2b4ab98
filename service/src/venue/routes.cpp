// The venue and its members as every signed-in role sees them, and the
// adding of members by management.
#include <algorithm>

#include "http/http_error.hpp"
#include "http/route_table.hpp"
#include "identity/members.hpp"
#include "identity/work_areas.hpp"
#include "venue/new_member.hpp"

namespace quillet::venue {

using http::Context;
using http::Family;
using http::Response;

namespace {

// Pay and personal details of colleagues are for the people who handle
// payroll and personnel, not for every member who opens the shift plan.
bool sees_personnel_fields(const std::string& role) {
  static const auto allowed = http::roles::management_and({"buchhaltung", "finance"});
  return std::find(allowed.begin(), allowed.end(), role) != allowed.end();
}

Response staff_me(Context& ctx) {
  auto row = ctx.db.query_one(std::string("SELECT ") + identity::kMemberColumns +
                                  " FROM staff WHERE id = :id AND venue_id = :venue_id",
                              {{"id", ctx.caller.staff_id}});
  if (!row) http::fail(404, "Diese Person gibt es in diesem Lokal nicht.");
  return Response::json(identity::own_record(*row));
}

Response venue_info(Context& ctx) {
  auto row = ctx.db.query_one("SELECT id, code, name, timezone FROM venues WHERE id = :venue_id");
  if (!row) http::fail(404, "Dieses Lokal gibt es nicht.");
  return Response::json({{"id", row->str("id")},
                         {"venue_name", row->str("name")},
                         {"name", row->str("name")},
                         {"venue_code", row->str("code")},
                         {"timezone", row->str("timezone")}});
}

Response staff_list(Context& ctx) {
  bool personnel = sees_personnel_fields(ctx.caller.role);
  auto rows = ctx.db.query(std::string("SELECT ") + identity::kMemberColumns +
                           " FROM staff WHERE venue_id = :venue_id ORDER BY display_name, id");
  http::JsonWriter out(rows.size() * 500);
  out.begin_array();
  for (const auto& r : rows) identity::write_list_record(out, r, personnel);
  out.end_array();
  return Response::json_text(out.take());
}

Response work_areas(Context& ctx) {
  auto list = nlohmann::json::array();
  for (const auto& a : identity::work_areas(ctx.db))
    list.push_back({{"id", a.id}, {"label", a.label}, {"icon", a.icon}});
  return Response::json({{"work_areas", std::move(list)}});
}

}  // namespace

void register_venue_routes(http::RouteTable& t, const identity::PinHasher& pins, identity::PinChoices& pin_choices) {
  using http::roles::all;
  using http::roles::management;
  t.add("GET", Family::sv, "/staff/me", all, staff_me);
  t.add("GET", Family::sv, "/venue", all, venue_info);
  t.add("GET", Family::sv, "/staff/list", all, staff_list);
  t.add("GET", Family::sv, "/venue/work-areas", all, work_areas);
  t.add("POST", Family::sv, "/owner/staff", management,
        [&pins, &pin_choices](Context& ctx) { return create_member(ctx, pins, pin_choices); });
  t.add("POST", Family::sv, "/owner/staff/pin-suggestion", management,
        [&pins](Context& ctx) { return pin_suggestion(ctx, pins); });
}

}  // namespace quillet::venue
