/*
 * Serves the staff list, a member's profile and master-data edits, plus the phone confirmation
 * flow. A new phone number from management is only staged in phone_pending; the member moves it to
 * phone with confirm_own_phone, or management withdraws it. Edits load the member first to check
 * may_manage against the member's current role, then write all changes and the rebuilt
 * display_name in one transaction.
 */
#include "team/staff_records.hpp"

#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "identity/caller_cache.hpp"
#include "team/role_grants.hpp"
#include "team/staff_fields.hpp"
#include "team/staff_json.hpp"

namespace quillet::team {

void require_may_manage(const http::Context& ctx, const std::string& member_role) {
  if (!may_manage(ctx.caller.role, member_role))
    http::fail(403, "Diese Person darf nur der Inhaber verwalten.");
}

http::Response list_staff(http::Context& ctx) {
  // Management, buchhaltung and finance get the personnel view, everyone else the shared one; the
  // list never carries profile fields.
  const StaffView view = sees_personnel_fields(ctx.caller.role) ? StaffView::personnel : StaffView::shared;
  auto out = nlohmann::json::array();
  for (const auto& r : ctx.db.query(std::string("SELECT ") + kStaffColumns +
                                    " FROM staff WHERE venue_id = :venue_id ORDER BY display_name, id"))
    out.push_back(staff_record(r, view));
  return http::Response::json(out);
}

http::Response staff_profile(http::Context& ctx) {
  auto answer = http::Response::json(staff_record(require_staff_row(ctx.db, ctx.req.param("id")), StaffView::profile));
  answer.set_header("Cache-Control", "no-store");
  return answer;
}

namespace {

// A new number waits for its owner: until they confirm it, shifts and
// messages keep going to the number they know is theirs.
std::optional<std::string> staged_phone(const nlohmann::json& body) {
  if (!body.contains("phone")) return std::nullopt;
  // Absent gives nothing; null or empty both give "", which update_staff treats as clearing the
  // number.
  auto phone = body["phone"].is_null() ? std::nullopt : http::optional_text(body, "phone", 40);
  return phone.value_or("");
}

}  // namespace

http::Response update_staff(http::Context& ctx) {
  const std::string id = ctx.req.param("id");
  const auto before = require_staff_row(ctx.db, id);
  require_may_manage(ctx, before.str("role"));
  const auto body = http::json_body(ctx.req);
  auto changes = master_data_changes(body);
  if (auto phone = staged_phone(body)) {
    // Clearing drops the number, its verification and any pending one together.
    if (phone->empty()) {
      changes.push_back({"phone", store::Value()});
      changes.push_back({"phone_verified", std::int64_t(0)});
      changes.push_back({"phone_pending", store::Value()});
    } else if (*phone != before.opt_str("phone").value_or("")) {
      changes.push_back({"phone_pending", *phone});
    } else {
      changes.push_back({"phone_pending", store::Value()});
    }
  }
  if (!changes.empty()) {
    std::string sql = "UPDATE staff SET updated_at = :now";
    store::Params p{{"now", store::now_instant()}, {"id", id}};
    int n = 0;
    for (auto& c : changes) {
      // Values go in as numbered parameters; column names come only from the code-built change
      // list, e.g. "UPDATE staff SET updated_at = :now, first_name = :v0, iban = :v1".
      const std::string name = "v" + std::to_string(n++);
      sql += ", " + c.column + " = :" + name;
      p.add(name, std::move(c.value));
    }
    ctx.db.transaction([&] {
      ctx.db.exec(sql + " WHERE id = :id AND venue_id = :venue_id", p);
      // display_name is rebuilt from the stored names in the same transaction: "Anna" and "Berg"
      // give "Anna Berg", an empty last name gives "Anna".
      ctx.db.exec(
          "UPDATE staff SET display_name = CASE WHEN last_name = '' THEN first_name "
          "ELSE first_name || ' ' || last_name END WHERE id = :id AND venue_id = :venue_id",
          {{"id", id}});
    });
    // Drops the member from the identity caller cache once their row has changed.
    identity::forget_caller(id);
  }
  // With no changes nothing is written, but the current profile is still returned.
  return http::Response::json(staff_record(require_staff_row(ctx.db, id), StaffView::profile));
}

http::Response withdraw_phone_pending(http::Context& ctx) {
  const std::string id = ctx.req.param("id");
  require_may_manage(ctx, require_staff_row(ctx.db, id).str("role"));
  ctx.db.exec("UPDATE staff SET phone_pending = NULL, updated_at = :now WHERE id = :id AND venue_id = :venue_id",
              {{"now", store::now_instant()}, {"id", id}});
  return http::Response::json({{"phone_pending", nullptr}});
}

http::Response confirm_own_phone(http::Context& ctx) {
  const auto row = require_staff_row(ctx.db, ctx.caller.staff_id);
  // Only the caller's own pending number can be confirmed; with none pending the answer is 409.
  if (!row.opt_str("phone_pending")) http::fail(409, "Es wartet keine neue Telefonnummer auf Bestätigung.");
  ctx.db.exec(
      "UPDATE staff SET phone = phone_pending, phone_pending = NULL, phone_verified = 1, "
      "updated_at = :now WHERE id = :id AND venue_id = :venue_id",
      {{"now", store::now_instant()}, {"id", ctx.caller.staff_id}});
  // The answer is the personnel view, without the personal and bank fields.
  return http::Response::json(staff_record(require_staff_row(ctx.db, ctx.caller.staff_id), StaffView::personnel));
}

}  // namespace quillet::team
