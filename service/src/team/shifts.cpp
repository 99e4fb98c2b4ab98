/*
 * HTTP handlers for the shift routes: each checks the request's JSON or query values, works
 * through a ShiftStore on the request's venue database and answers with the shift as it is stored
 * afterwards. Create is idempotent through an optional request key, and update uses the version
 * the client last read to refuse stale edits. Delete, publish, assign and unassign run inside one
 * database transaction. Delete and publish first lock the shift's row, so that reading the
 * published people, changing the shift and announcing it happen as one step. Callers who may not
 * see drafts are limited to published shifts.
 */
#include "team/shifts.hpp"

#include "common/civil_time.hpp"
#include "http/json_value.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/text.hpp"
#include "team/durations.hpp"
#include "team/members.hpp"
#include "team/plan_visibility.hpp"
#include "team/shift_json.hpp"
#include "team/shift_store.hpp"
#include "team/staffing.hpp"
#include "team/team_notifications.hpp"

namespace quillet::team {

using common::parse_time;
using http::invalid;
using http::trim;
using http::optional_text;
using http::optional_time;
using http::int_in_range;
using http::required_day_range;

namespace {

constexpr const char* kShiftNotFound = "Schicht nicht gefunden.";
constexpr const char* kChangedMeanwhile =
    "Schicht wurde zwischenzeitlich geändert — bitte neu laden.";
constexpr std::size_t kNotesLimit = 2000;

// Returns a copy of the stored shift or answers 404; `http::fail` is used here and below as if it
// never returns.
Shift require_shift(ShiftStore& shifts, const std::string& id) {
  auto shift = shifts.find(id);
  if (!shift) http::fail(404, kShiftNotFound);
  return *shift;
}

// The break must leave some working time: a 30-minute break on a 30-minute
// shift is a typing error, not a plan.
void check_break(std::int64_t break_minutes, const std::string& start, const std::string& end) {
  // Both times were already checked as times by the caller, so the parse is dereferenced
  // unchecked. Example: 18:00–18:30 gives 30 minutes, so a break of 30 is refused and 29 passes.
  const int minutes = shift_minutes(*parse_time(start), *parse_time(end));
  if (break_minutes >= minutes) {
    invalid("break_minutes", "Die Pause ist länger als die Schicht.");
  }
}

// Reads the shift again, so the answer carries what the store now holds, including its new
// version.
http::Response shift_answer(ShiftStore& shifts, const std::string& id, int status = 200) {
  return shift_response(require_shift(shifts, id), status);
}

// Whether the edit changes what people were told: a PATCH that sends the
// values the shift already has changes nothing.
bool changes_plan(const Shift& s, const ShiftChanges& c) {
  // A field left out of the PATCH never counts. Notes are compared with an absent note as "", so
  // sending "" for a shift without notes is no change.
  auto differs = [](const auto& wanted, const auto& current) { return wanted && *wanted != current; };
  return differs(c.shift_date, s.shift_date) || differs(c.start_time, s.start_time) ||
         differs(c.end_time, s.end_time) ||
         differs(c.notes, s.notes.value_or("")) || differs(c.break_minutes, s.break_minutes) ||
         differs(c.required_count, s.required_count) || differs(c.shift_type, s.shift_type);
}

// A shift moved to another day or time takes its people along: each must be
// free then, or the move is refused with the first reason.
void check_people_free(store::VenueDb& db, const Shift& current, const ShiftChanges& c) {
  // Only day or time moves need the check; an edit of notes, break, count or type passes at once.
  const bool moves = (c.shift_date && *c.shift_date != current.shift_date) ||
                     (c.start_time && *c.start_time != current.start_time) ||
                     (c.end_time && *c.end_time != current.end_time);
  if (!moves) return;
  Shift moved = current;
  moved.shift_date = c.shift_date.value_or(current.shift_date);
  moved.start_time = c.start_time.value_or(current.start_time);
  moved.end_time = c.end_time.value_or(current.end_time);
  // The moved copy is checked with an empty assignment list, and each current person is tested
  // against it one at a time.
  moved.assigned.clear();
  for (const auto& person : current.assigned) {
    const auto member = find_member(db, person.id);
    // A person whose member record cannot be found is skipped rather than blocking the move.
    if (!member) continue;
    if (auto why = conflict_for(db, moved, *member))
      http::fail(409, member->display_name + " kann dann nicht: " + *why + ".");
  }
}

}  // namespace

http::Response list_shifts(http::Context& ctx) {
  const auto range = required_day_range(ctx.req, "date_from", "date_to");
  auto staff_id = ctx.req.query_value("staff_id");
  // `staff_id=` with no value means no filter, not "assigned to nobody".
  if (staff_id && staff_id->empty()) staff_id.reset();
  ShiftStore shifts(ctx.db);
  return shifts_response(
      shifts.in_range(range.first, range.last, staff_id, !sees_draft_shifts(ctx.caller)));
}

// A new shift always starts as a draft. Omitted counts default to 1 needed person and a 0-minute
// break.
http::Response create_shift(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  Shift s;
  s.shift_type = http::required_name(body, "shift_type", 60);
  s.start_time = http::require_time(body, "start_time");
  s.end_time = http::require_time(body, "end_time");
  s.shift_date = http::require_day(body, "shift_date");
  s.required_count = int_in_range(body, "required_count", 1, 1, 99);
  s.break_minutes = int_in_range(body, "break_minutes", 0, 0, 600);
  s.notes = optional_text(body, "notes", kNotesLimit);
  const auto request_key = http::optional_name(body, "request_key", 100);
  // The break is checked before the store is touched, so an invalid request writes nothing.
  check_break(s.break_minutes, s.start_time, s.end_time);
  s.id = store::new_id();
  s.status = "draft";

  ShiftStore shifts(ctx.db);
  // A retried request with a known key gets the first shift back with 200 instead of a second
  // shift.
  if (request_key) {
    if (auto existing = shifts.id_for_request_key(*request_key)) {
      return shift_answer(shifts, *existing);
    }
  }
  try {
    // The unique index on the request key decides a race between two inserts with the same key.
    shifts.insert(s, request_key, ctx.caller.staff_id);
  } catch (const store::UniqueViolation&) {
    // A concurrent retry with the same key won the race: answer with its shift.
    auto existing = request_key ? shifts.id_for_request_key(*request_key) : std::nullopt;
    // Without a key, or when the key still matches nothing, the violation has another cause and is
    // passed on.
    if (!existing) throw;
    return shift_answer(shifts, *existing);
  }
  // Only a fresh insert answers 201; every replay of a key answers 200.
  return shift_answer(shifts, s.id, 201);
}

http::Response update_shift(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  // The version the client last read is required; the store compares it with the stored one.
  const std::int64_t version = http::required_int_in_range(body, "version", 0, http::kMaxInteger);
  ShiftChanges changes;
  if (body.contains("shift_date")) changes.shift_date = http::require_day(body, "shift_date");
  changes.start_time = optional_time(body, "start_time");
  changes.end_time = optional_time(body, "end_time");
  if (auto notes = http::optional_string(body, "notes")) {
    // The edit form always sends its notes: an emptied field clears them.
    changes.notes = trim(*notes);
    // The length is counted in characters after trimming, so surrounding spaces do not count
    // toward the 2000-character limit.
    if (http::character_count(*changes.notes) > kNotesLimit)
      invalid("notes", "Die Notiz ist zu lang.");
  }
  if (body.contains("break_minutes")) {
    changes.break_minutes = int_in_range(body, "break_minutes", 0, 0, 600);
  }
  if (body.contains("required_count")) {
    changes.required_count = int_in_range(body, "required_count", 1, 1, 99);
  }
  changes.shift_type = http::optional_name(body, "shift_type", 60);

  ShiftStore shifts(ctx.db);
  const Shift current = require_shift(shifts, ctx.req.param("id"));
  // Fields left out are checked at their current values, so shortening the shift alone can also
  // make the stored break too long.
  check_break(changes.break_minutes.value_or(current.break_minutes),
              changes.start_time.value_or(current.start_time),
              changes.end_time.value_or(current.end_time));
  check_people_free(ctx.db, current, changes);
  // `changes_plan` is judged against the snapshot read above. A stale version makes the store
  // refuse the whole update anyway.
  switch (shifts.update(current.id, version, changes, changes_plan(current, changes))) {
    case UpdateResult::updated:
      break;
    case UpdateResult::stale:
      // The version no longer matches: someone else saved in between, so the client must reload.
      http::fail(409, kChangedMeanwhile);
    case UpdateResult::missing:
      // The shift vanished between the read above and the update.
      http::fail(404, kShiftNotFound);
  }
  return shift_answer(shifts, current.id);
}

http::Response delete_shift(http::Context& ctx) {
  ShiftStore shifts(ctx.db);
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    // The lock comes first, so a concurrent publish or edit of this shift waits until the delete
    // is done.
    if (!shifts.lock(id)) http::fail(404, kShiftNotFound);
    const Shift shift = require_shift(shifts, id);
    // The recipients of the last publication are read before the row is removed, while they can
    // still be found.
    const auto published_to = shifts.published_staff(id);
    shifts.remove(id);
    // A draft was nobody's plan yet.
    if (is_published(shift)) announce_cancellation(ctx.db, shift, published_to, ctx.caller.staff_id);
  });
  return http::Response::no_content();
}

// Publishing a draft tells its people; publishing a changed shift again tells
// everyone it concerns, including whoever was taken off it since. A published
// shift without changes stays as it is and tells no one twice.
http::Response publish_shift(http::Context& ctx) {
  ShiftStore shifts(ctx.db);
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    if (!shifts.lock(id)) http::fail(404, kShiftNotFound);
    const Shift before = require_shift(shifts, id);
    // A published shift without changes is left alone and announced to no one; the handler still
    // answers with the shift.
    if (is_published(before) && !before.changed_since_publish) return;
    // Read before `mark_published` replaces the recorded people, so people taken off since the
    // last publication are still told.
    const auto published_to = shifts.published_staff(id);
    shifts.mark_published(id);
    announce_publication(ctx.db, before, published_to, ctx.caller.staff_id);
  });
  return shift_answer(shifts, id);
}

http::Response assign_shift(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const std::string staff_id = http::require_string(body, "staff_id");
  ShiftStore shifts(ctx.db);
  ctx.db.transaction([&] {
    const Shift shift = require_shift(shifts, ctx.req.param("id"));
    // A repeated assignment leaves the shift unmarked and unannounced.
    if (shifts.is_assigned(shift.id, staff_id)) return;  // a repeated assignment changes nothing
    const auto member = find_member(ctx.db, staff_id);
    if (!member) invalid("staff_id", "Unbekannter Mitarbeiter.");
    if (auto why = conflict_for(ctx.db, shift, *member)) {
      http::fail(409, member->display_name + " kann nicht zugewiesen werden: " + *why + ".");
    }
    // The return value is not needed: `require_shift` above has already shown that the shift
    // exists.
    shifts.mark_changed(shift.id);
    shifts.assign(shift.id, staff_id);
  });
  return shift_answer(shifts, ctx.req.param("id"));
}

http::Response unassign_shift(http::Context& ctx) {
  ShiftStore shifts(ctx.db);
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    // `mark_changed` also tests for existence, since it is false when there is no such shift.
    if (!shifts.mark_changed(id)) http::fail(404, kShiftNotFound);
    if (!shifts.unassign(id, ctx.req.param("staff_id"))) {
      http::fail(404, "Diese Person ist der Schicht nicht zugewiesen.");
    }
  });
  return shift_answer(shifts, id);
}

http::Response available_staff(http::Context& ctx) {
  ShiftStore shifts(ctx.db);
  const Shift shift = require_shift(shifts, ctx.req.param("id"));
  // A draft does not exist for whoever may not read it.
  if (!is_published(shift) && !sees_draft_shifts(ctx.caller)) http::fail(404, kShiftNotFound);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& a : availability_for(ctx.db, shift, ctx.caller)) {
    // `id` and `staff_id` carry the same member id. A member is available exactly when
    // `availability_for` gives no reason.
    out.push_back(
        {{"id", a.member.id},
         {"staff_id", a.member.id},
         {"display_name", a.member.display_name},
         {"name", full_name(a.member)},
         {"role", a.member.role},
         {"arbeitsbereich", http::or_null(a.member.arbeitsbereich)},
         {"is_available", !a.reason},
         {"reason", http::or_null(a.reason)}});
  }
  return http::Response::json(out);
}

}  // namespace quillet::team
