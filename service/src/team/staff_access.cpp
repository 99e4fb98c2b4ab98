/*
 * Changes what a member may do: set them active or inactive, give them a role, or grant
 * merchandise-management access. Each handler first loads the staff row named in the path and
 * answers with a small JSON of what was set.
 */
#include "team/staff_access.hpp"

#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "identity/members.hpp"
#include "team/role_grants.hpp"
#include "team/staff_json.hpp"
#include "team/staff_records.hpp"

namespace quillet::team {

namespace {

http::Response set_activity(http::Context& ctx, bool active) {
  const std::string id = ctx.req.param("id");
  const auto row = require_staff_row(ctx.db, id);
  // The check comes before the permission check, so even a caller allowed to manage everyone
  // cannot deactivate or reactivate themselves.
  if (id == ctx.caller.staff_id) http::fail(409, "Das eigene Konto kann hier nicht geändert werden.");
  require_may_manage(ctx, row.str("role"));
  identity::set_active(ctx.db, id, active);
  return http::Response::json(
      {{"id", id},
       {"is_active", active},
       {"message", row.str("display_name") + (active ? " ist wieder aktiv." : " ist abgemeldet; alle Daten bleiben gespeichert.")}});
}

}  // namespace

http::Response deactivate_staff(http::Context& ctx) {
  // The form sends {} or a reason; nothing else is read.
  (void)http::optional_json_body(ctx.req);
  return set_activity(ctx, false);
}

http::Response reactivate_staff(http::Context& ctx) { return set_activity(ctx, true); }

http::Response grant_role(http::Context& ctx) {
  const std::string id = ctx.req.param("id");
  const auto row = require_staff_row(ctx.db, id);
  const auto body = http::json_body(ctx.req);
  const auto role = http::required_name(body, "role", 40);
  // The role name is validated before anything about the target or the caller is checked.
  if (!identity::is_role(role)) http::invalid("role", "Unbekannte Rolle: " + role);
  // An owner or super admin target is refused whatever the caller's role, before `may_grant` is
  // asked.
  if (row.str("role") == "owner" || row.str("role") == "super_admin")
    http::fail(409, "Inhaber besitzt bereits alle Rechte. Eine Rollenänderung ist hier nicht möglich.");
  // Permission here depends on the caller's role and the role being given, through `may_grant`;
  // `require_may_manage` is not called.
  if (!may_grant(ctx.caller.role, role)) http::fail(403, "Diese Rolle darf nur der Inhaber vergeben.");
  identity::set_role(ctx.db, id, role);
  return http::Response::json({{"id", id}, {"profile_role", role}});
}

http::Response grant_waren_access(http::Context& ctx) {
  const std::string id = ctx.req.param("id");
  const auto row = require_staff_row(ctx.db, id);
  require_may_manage(ctx, row.str("role"));
  const bool granted = http::require_bool(http::json_body(ctx.req), "granted");
  // The flag is stored as 0 or 1, and `updated_at` is set in the same statement.
  ctx.db.exec(
      "UPDATE staff SET warenwirtschaft_access = :granted, updated_at = :now "
      "WHERE id = :id AND venue_id = :venue_id",
      {{"granted", std::int64_t(granted ? 1 : 0)}, {"now", store::now_instant()}, {"id", id}});
  return http::Response::json(
      {{"id", id}, {"warenwirtschaft_access", granted}, {"display_name", row.str("display_name")}});
}

}  // namespace quillet::team
