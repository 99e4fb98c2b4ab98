/*
 * Serves the manager's coverage-request routes. The list returns pending requests plus those
 * decided in the last fourteen days. The decision route validates the body first, then re-reads
 * and checks the request inside one transaction callback. On approval it edits the shift's
 * assignments through ShiftStore and put_on_shift, and records the decision last in that same
 * callback. After the transaction it reads the request again, so the response shows the stored
 * decision.
 */
#include "team/coverage.hpp"

#include "common/civil_time.hpp"
#include "http/json_value.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "team/coverage_store.hpp"
#include "team/members.hpp"
#include "team/shift_store.hpp"
#include "team/staffing.hpp"

namespace quillet::team {

using common::parse_instant;
using common::format_instant;
using http::invalid;
using http::optional_text;

namespace {

// Keys mirror CoverageRequest one for one; the claimant, reason, notes and decision time are
// optional and pass through http::or_null, while the shift fields come from the joined shift row.
nlohmann::json request_json(const CoverageRequest& r) {
  return {{"id", r.id},
          {"shift_id", r.shift_id},
          {"status", r.status},
          {"request_type", r.request_type},
          {"requester_id", r.requester_id},
          {"requester_name", r.requester_name},
          {"claimant_id", http::or_null(r.claimant_id)},
          {"claimant_name", http::or_null(r.claimant_name)},
          {"shift_date", r.shift_date},
          {"shift_type", r.shift_type},
          {"start_time", r.start_time},
          {"end_time", r.end_time},
          {"reason", http::or_null(r.reason)},
          {"manager_notes", http::or_null(r.manager_notes)},
          {"created_at", r.created_at},
          {"decided_at", http::or_null(r.decided_at)}};
}

// Puts `staff_id` on the shift unless already there; refuses with the reason.
void put_on_shift(store::VenueDb& db, ShiftStore& shifts, const std::string& shift_id,
                  const std::string& staff_id) {
  // Returning early for someone already on the shift skips the lookups and the conflict check, so
  // approving a claim by a current assignee succeeds without assigning twice.
  if (shifts.is_assigned(shift_id, staff_id)) return;
  const auto shift = shifts.find(shift_id);
  const auto member = find_member(db, staff_id);
  // A shift or member that no longer exists gives 409 rather than 404, because the request being
  // decided does still exist.
  if (!shift || !member) http::fail(409, "Schicht oder Person gibt es nicht mehr.");
  // conflict_for yields the reason text when the member may not work this shift; the message names
  // the member and appends that reason.
  if (auto why = conflict_for(db, *shift, *member)) {
    http::fail(409, member->display_name + " kann die Schicht nicht übernehmen: " + *why + ".");
  }
  shifts.assign(shift_id, staff_id);
}

}  // namespace

http::Response list_coverage_requests(http::Context& ctx) {
  // Decided requests stay visible for two weeks, so a manager sees what happened.
  const std::string since = format_instant(*parse_instant(store::now_instant()) - 14 * 86400);
  nlohmann::json list = nlohmann::json::array();
  for (const auto& r : coverage_requests(ctx.db, since)) list.push_back(request_json(r));
  return http::Response::json({{"requests", std::move(list)}});
}

http::Response decide_coverage_request(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  // The action is checked before the transaction, so a bad body fails without any lookup.
  const std::string action = http::require_string(body, "action");
  if (action != "approve" && action != "deny") {
    invalid("action", "Feld „action“ muss „approve“ oder „deny“ sein.");
  }
  // Notes are optional, with 2000 passed to optional_text as its limit.
  const auto notes = optional_text(body, "manager_notes", 2000);
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    const auto request = find_coverage_request(ctx.db, id);
    if (!request) http::fail(404, "Anfrage nicht gefunden.");
    // This early check gives a readable 409. The conditional UPDATE in record_coverage_decision
    // still guards against a decision made between this read and the write.
    if (request->status != "pending") http::fail(409, "Diese Anfrage wurde bereits entschieden.");
    if (action == "approve") {
      ShiftStore shifts(ctx.db);
      // Who works a published shift changes: its people hear of it when it is
      // published again.
      shifts.mark_changed(request->shift_id);
      // Only "claim" adds the requester; every other request type is handled as a release.
      if (request->request_type == "claim") {
        put_on_shift(ctx.db, shifts, request->shift_id, request->requester_id);
      } else {
        // The requester leaves before the claimant is added, so the claimant's conflict check sees
        // the shift without the requester.
        shifts.unassign(request->shift_id, request->requester_id);
        if (request->claimant_id) {
          put_on_shift(ctx.db, shifts, request->shift_id, *request->claimant_id);
        }
      }
    }
    // Returns false when another decision landed after the read at the top of this callback; the
    // status stored is "approved" or "denied", never the raw action.
    if (!record_coverage_decision(ctx.db, id, action == "approve" ? "approved" : "denied", notes,
                                  ctx.caller.staff_id)) {
      http::fail(409, "Diese Anfrage wurde bereits entschieden.");
    }
  });
  // Re-read after the transaction so decided_at, notes and status come from the stored row; the
  // dereference relies on the row still existing.
  return http::Response::json(request_json(*find_coverage_request(ctx.db, id)));
}

}  // namespace quillet::team
