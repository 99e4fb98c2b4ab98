/*
 * Handles management's review of time-clock entries and correction requests, direct corrections,
 * and the clock history. The listing handlers first close forgotten clock-outs so that those
 * entries appear. Each decision runs in a transaction that rereads the entry or request, refuses
 * callers deciding on their own time, writes the new status and times, and records an audit line
 * with before and after values. The answer is read back after the transaction ends.
 */
#include "team/timeclock.hpp"

#include "common/venue_zone.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "team/auto_close.hpp"
#include "team/clock_json.hpp"
#include "team/clock_rules.hpp"
#include "team/clock_store.hpp"
#include "team/members.hpp"

namespace quillet::team {

using common::format_day;
using common::parse_instant;
using common::format_instant;
using common::venue_zone;
using http::invalid;
using http::optional_text;
using http::required_text;
using http::DayPeriod;
using http::optional_query_day;
using http::check_day_range;

namespace {

constexpr const char* kOwnTime =
    "Eigene Zeiten prüft und korrigiert eine andere Person der Leitung.";
// 24 hours in seconds, the longest span a direct correction may give an entry.
constexpr std::int64_t kLongestEntrySeconds = 24 * 3600;

// 404 for an unknown entry and 403 for the caller's own entry, so a manager can neither review nor
// correct their own time.
ClockEntry require_entry(http::Context& ctx, const std::string& id) {
  auto entry = find_entry(ctx.db, id);
  if (!entry) http::fail(404, "Zeiteintrag nicht gefunden.");
  if (entry->staff_id == ctx.caller.staff_id) http::fail(403, kOwnTime);
  return *entry;
}

// Any status other than the two accepted words is refused through invalid.
Decision read_decision(const nlohmann::json& body) {
  const std::string status = http::require_string(body, "status");
  if (status == "approved") return Decision::approve;
  if (status == "rejected") return Decision::reject;
  invalid("status", "Feld „status“ muss „approved“ oder „rejected“ sein.");
}

std::string work_date_of(store::VenueDb& db, std::int64_t clock_in) {
  // The work date is the venue-local day of the clock-in, so a shift running past midnight belongs
  // to the day it began.
  return format_day(venue_zone(db).to_local(clock_in).day);
}

nlohmann::json entries_answer(const std::vector<nlohmann::json>& list) {
  // pending_count is simply the number of listed items.
  return {{"entries", list}, {"pending_count", list.size()}};
}

}  // namespace

http::Response pending_review(http::Context& ctx) {
  close_forgotten_clock_outs_when_due(ctx.db);
  std::vector<nlohmann::json> list;
  // Only completed entries wait for review here.
  for (const auto& e : entries_with_status(ctx.db, std::string(clock_status::completed))) {
    // An entry with an open correction request is decided there first.
    if (!e.correction_pending) list.push_back(entry_json(e));
  }
  return http::Response::json(entries_answer(list));
}

http::Response review_entry(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const Decision decision = read_decision(body);
  const auto reason = optional_text(body, "reason", 1000);
  // A rejection without a reason is refused before any database work.
  if (decision == Decision::reject && !reason) {
    invalid("reason", "Eine Ablehnung braucht einen Grund.");
  }
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    const ClockEntry entry = require_entry(ctx, id);
    // While a correction is open the entry cannot be decided here; the correction must be decided
    // first, otherwise 409.
    if (entry.correction_pending) {
      http::fail(409,
                 "Zu diesem Eintrag ist eine Korrektur offen; bitte zuerst über sie entscheiden.");
    }
    // review decides from the current status and the decision whether the change is allowed. When
    // it returns no status, its refusal text is sent back as a 409.
    const ReviewOutcome outcome = review(entry.status, decision);
    if (!outcome.status) http::fail(409, outcome.refusal);
    set_entry_review(ctx.db, id, *outcome.status, ctx.caller.staff_id, reason);
    // A review leaves the times unchanged, so the audit's before and after times are the same
    // pair.
    record_audit(ctx.db,
                 {entry.id, decision == Decision::approve ? "review_approved" : "review_rejected",
                  ctx.caller.staff_id, entry.status, *outcome.status, entry.clock_in,
                  entry.clock_out, entry.clock_in, entry.clock_out, reason});
  });
  return http::Response::json(entry_json(*find_entry(ctx.db, id)));
}

http::Response clock_history(http::Context& ctx) {
  close_forgotten_clock_outs_when_due(ctx.db);
  // Without query days the history covers the 30 days up to today in the venue's zone. For
  // example, if today is day number 100, it covers days 70 through 100.
  const int today = venue_zone(ctx.db).to_local(*parse_instant(store::now_instant())).day;
  DayPeriod period{optional_query_day(ctx.req, "date_from").value_or(format_day(today - 30)),
                   optional_query_day(ctx.req, "date_to").value_or(format_day(today))};
  check_day_range(period, "date_to");
  auto staff_id = ctx.req.query_value("staff_id");
  // An empty staff_id parameter counts as no filter and returns everyone's entries.
  if (staff_id && staff_id->empty()) staff_id.reset();
  nlohmann::json list = nlohmann::json::array();
  for (const auto& e : entries_between(ctx.db, period.first, period.last, staff_id)) {
    list.push_back(entry_json(e));
  }
  return http::Response::json({{"entries", std::move(list)}});
}

http::Response correct_entry(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const std::string clock_in_text = http::require_string(body, "clock_in");
  const auto clock_in = parse_instant(clock_in_text);
  if (!clock_in) invalid("clock_in", "Feld „clock_in“ ist kein Zeitpunkt (ISO 8601 mit Zone).");
  std::optional<std::int64_t> clock_out;
  // An empty clock_out string counts as no clock-out, which leaves the entry open.
  if (auto text = http::optional_string(body, "clock_out"); text && !text->empty()) {
    clock_out = parse_instant(*text);
    if (!clock_out)
      invalid("clock_out", "Feld „clock_out“ ist kein Zeitpunkt (ISO 8601 mit Zone).");
    if (*clock_out <= *clock_in) invalid("clock_out", "„Geht“ muss nach „Kommt“ liegen.");
    // For example, a clock-in at 22:00 and a clock-out at 23:00 the next day span 25 hours and are
    // refused.
    if (*clock_out - *clock_in > kLongestEntrySeconds) {
      invalid("clock_out", "Ein Eintrag kann nicht länger als 24 Stunden sein.");
    }
  }
  const std::string reason = required_text(body, "reason", 1000);
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    const ClockEntry entry = require_entry(ctx, id);
    const std::string in = format_instant(*clock_in);
    const std::optional<std::string> out =
        clock_out ? std::optional<std::string>(format_instant(*clock_out)) : std::nullopt;
    // With a clock-out the manager's word releases the time for payroll;
    // without one the person is still at work.
    const std::string status(clock_out ? clock_status::approved : clock_status::open);
    set_entry_times(ctx.db, id, in, out, work_date_of(ctx.db, *clock_in), status,
                    ctx.caller.staff_id);
    // Any correction requests still open on this entry are rejected, because the manager's times
    // replace them.
    reject_pending_corrections_of(ctx.db, id, ctx.caller.staff_id,
                                  "Durch direkte Korrektur der Leitung ersetzt.");
    record_audit(ctx.db, {entry.id, "direct_correction", ctx.caller.staff_id, entry.status, status,
                          entry.clock_in, entry.clock_out, in, out, reason});
  });
  return http::Response::json(entry_json(*find_entry(ctx.db, id)));
}

http::Response pending_corrections_list(http::Context& ctx) {
  // Unlike the other listings, this one closes forgotten clock-outs at the current instant
  // directly rather than through the when-due variant.
  close_forgotten_clock_outs(ctx.db, *parse_instant(store::now_instant()));
  std::vector<nlohmann::json> list;
  for (const auto& c : pending_corrections(ctx.db)) list.push_back(correction_json(c));
  return http::Response::json(entries_answer(list));
}

http::Response review_correction(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const Decision decision = read_decision(body);
  const auto reason = optional_text(body, "reason", 1000);
  if (decision == Decision::reject && !reason) {
    invalid("reason", "Eine Ablehnung braucht einen Grund.");
  }
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    const auto correction = find_correction(ctx.db, id);
    if (!correction) http::fail(404, "Korrekturantrag nicht gefunden.");
    // Neither the person whose time it is nor whoever filed the request may decide on it.
    if (correction->staff_id == ctx.caller.staff_id ||
        correction->requested_by == ctx.caller.staff_id) {
      http::fail(403, kOwnTime);
    }
    // The request is closed before anything else changes, so a request that was already decided
    // fails here with 409 and leaves the entry untouched.
    if (!close_correction(ctx.db, id, decision == Decision::approve ? "approved" : "rejected",
                          ctx.caller.staff_id, reason)) {
      http::fail(409, "Über diesen Antrag wurde bereits entschieden.");
    }
    if (decision == Decision::reject) return;  // the clocked time stays as it was
    const ClockEntry entry = *find_entry(ctx.db, correction->entry_id);
    const auto in = parse_instant(correction->after_clock_in);
    // Accepting the requested times is the manager's review of them.
    const std::string status(correction->after_clock_out ? clock_status::approved
                                                         : clock_status::open);
    // The work date follows the requested clock-in, so moving it across midnight moves the entry
    // to another day.
    set_entry_times(ctx.db, entry.id, correction->after_clock_in, correction->after_clock_out,
                    work_date_of(ctx.db, in.value_or(0)), status, ctx.caller.staff_id);
    // The audit keeps the manager's reason, or the request's own reason when the manager gave
    // none.
    record_audit(ctx.db, {entry.id, "correction_applied", ctx.caller.staff_id, entry.status, status,
                          entry.clock_in, entry.clock_out, correction->after_clock_in,
                          correction->after_clock_out, reason.value_or(correction->reason)});
  });
  return http::Response::json(correction_json(*find_correction(ctx.db, id)));
}

}  // namespace quillet::team
