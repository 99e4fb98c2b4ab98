/*
 * HTTP handlers for reservations. Each one parses the request, checks the day and the area, and
 * works through ReservationStore, with the table chosen by place(). Every write runs inside one db
 * transaction and adds an event to the history. The status changes share change_status, which
 * locks the row, ignores a repeat, checks the allowed starting statuses, and then applies, updates
 * and logs the change. After the transaction each handler reads the reservation again through
 * answer, so the reply shows what the store now holds.
 */
#include "guests/reservations.hpp"

#include <algorithm>

#include "common/civil_time.hpp"
#include "guests/open_times_store.hpp"
#include "guests/reservation_input.hpp"
#include "guests/reservation_json.hpp"
#include "guests/reservation_store.hpp"
#include "guests/seating_store.hpp"
#include "guests/table_placement.hpp"
#include "guests/venue_clock.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"

namespace quillet::guests {

using http::invalid;

namespace {

constexpr const char* kNotFound = "Reservierung nicht gefunden.";

// Any lookup by id that finds nothing ends here with 404 and the shared kNotFound text.
Reservation require_reservation(ReservationStore& store, const std::string& id) {
  auto r = store.find(id);
  if (!r) http::fail(404, kNotFound);
  return *r;
}

// Reads the reservation again instead of sending the handler's own copy, so the reply carries what
// insert or update actually stored.
http::Response answer(ReservationStore& store, const std::string& id, int status = 200) {
  return http::Response::json(reservation_json(require_reservation(store, id)), status);
}

// Staff book on open days, at any hour: a telephone booking for a late
// arrival is the venue's call. A rest day or a locked day takes none.
void check_day_takes_bookings(store::VenueDb& db, std::int64_t start) {
  // The plan is looked up for the day that holds the start minute. Only the two closed statuses
  // refuse with 409; any other status lets the booking through, whatever the hour.
  const auto plan = OpenTimesStore(db).plan(day_of(start));
  if (plan.status == "gesperrt") http::fail(409, "Der Tag ist für Reservierungen gesperrt.");
  if (plan.status == "ruhetag") http::fail(409, "An diesem Tag ist Ruhetag.");
}

// A table asked for without an area brings its own.
void take_area_of_table(store::VenueDb& db, const nlohmann::json& body, Reservation& r,
                        const std::optional<std::string>& wanted) {
  // An explicit area_id in the body wins, even when it differs from the wanted table's area.
  // Without a wanted table, the area is left as read.
  if (!wanted || body.contains("area_id")) return;
  auto table = SeatingStore(db).find_table(*wanted);
  if (!table) http::fail(404, "Tisch nicht gefunden.");
  r.area_id = table->area_id;
}

ReservationEvent event(std::string action, std::optional<std::string> from, std::string to,
                       const http::Context& ctx, std::optional<std::string> note = std::nullopt) {
  // The actor is the calling staff member. The event's time is left empty here.
  return {std::move(action), std::move(from), std::move(to), std::move(note), ctx.caller.staff_id, ""};
}

// Moves the reservation from one of `from` to `to`; a reservation already
// there stays as it is (a repeated click changes nothing), any other status
// refuses with `refusal`.
template <typename Apply>
http::Response change_status(http::Context& ctx, std::initializer_list<const char*> from,
                             const std::string& to, const char* refusal, Apply apply) {
  // The row lock comes before the read. Two clicks on the same reservation therefore run one after
  // the other, and the second one sees the first one's status.
  ReservationStore store(ctx.db);
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    if (!store.lock(id)) http::fail(404, kNotFound);
    Reservation r = require_reservation(store, id);
    // A repeat returns with nothing written and no event, and the reply still shows the
    // reservation.
    if (r.status == to) return;
    if (std::none_of(from.begin(), from.end(), [&](const char* s) { return r.status == s; }))
      http::fail(409, refusal);
    const std::string before = r.status;
    r.status = to;
    // apply runs after the status is set, so reject can store its reason before update writes
    // every field.
    apply(r);
    store.update(r);
    // Only a rejection carries a note, which is the decline reason apply has just set. Confirm and
    // cancel log none.
    store.add_event(id, event(to, before, to, ctx, to == "rejected" ? r.decline_reason : std::nullopt));
  });
  return answer(store, id);
}

}  // namespace

http::Response list_reservations(http::Context& ctx) {
  ReservationFilter filter;
  // Precedence: a single date, then a date_from/date_to range (either key is enough to require the
  // range), then the venue's today. For example, ?date=X gives first_day = last_day = X.
  if (auto day = http::optional_query_day(ctx.req, "date")) {
    filter.first_day = filter.last_day = *day;
  } else if (ctx.req.query_value("date_from") || ctx.req.query_value("date_to")) {
    const auto range = http::required_day_range(ctx.req, "date_from", "date_to");
    filter.first_day = range.first;
    filter.last_day = range.last;
  } else {
    filter.first_day = filter.last_day = common::format_day(venue_today(ctx.db));
  }
  // An empty area_id means no area filter. The same goes for an empty status or "all".
  if (auto area = ctx.req.query_value("area_id"); area && !area->empty()) filter.area_id = area;
  if (auto status = ctx.req.query_value("status"); status && !status->empty() && *status != "all") {
    if (*status != "pending" && *status != "confirmed" && *status != "rejected" &&
        *status != "cancelled" && *status != "deleted")
      invalid("status", "Feld „status“ muss pending, confirmed, rejected oder cancelled sein.");
    filter.status = status;
  }
  auto list = nlohmann::json::array();
  const auto found = ReservationStore(ctx.db).list(filter);
  for (const auto& r : found) list.push_back(reservation_json(r));
  // total is the number of rows returned, since no paging is applied here.
  return http::Response::json({{"reservations", list}, {"total", found.size()}});
}

http::Response get_reservation(http::Context& ctx) {
  ReservationStore store(ctx.db);
  const Reservation r = require_reservation(store, ctx.req.param("id"));
  auto out = reservation_json(r);
  // Only the single view adds the history. The list carries the bare reservations.
  out["history"] = history_json(store.history(r.id));
  return http::Response::json(out);
}

// A booking taken by staff (telephone, in person): confirmed at once, with
// the table asked for or the smallest free one that fits.
http::Response create_reservation(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  Reservation r;
  // take_area_of_table runs before the area check, so naming a table alone is enough to supply the
  // area.
  const auto wanted = read_reservation(body, r, true);
  take_area_of_table(ctx.db, body, r, wanted);
  if (!r.area_id) invalid("area_id", "Bitte Bereich auswählen.");
  // The day is checked outside the transaction. Placing, the new id, the insert and the "created"
  // event then commit together or not at all.
  check_day_takes_bookings(ctx.db, r.start);
  ReservationStore store(ctx.db);
  ctx.db.transaction([&] {
    place(ctx.db, r, wanted);
    r.id = store::new_id();
    store.insert(r, ctx.caller.staff_id);
    store.add_event(r.id, event("created", std::nullopt, r.status, ctx));
  });
  return answer(store, r.id, 201);
}

http::Response update_reservation(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  ReservationStore store(ctx.db);
  const std::string id = ctx.req.param("id");
  ctx.db.transaction([&] {
    if (!store.lock(id)) http::fail(404, kNotFound);
    Reservation r = require_reservation(store, id);
    // Only pending and confirmed reservations can be edited. Rejected and cancelled ones refuse
    // with 409 before the body is read.
    if (!r.holds_table()) http::fail(409, "Eine abgelehnte oder stornierte Reservierung lässt sich nicht mehr ändern.");
    const auto old_start = r.start;
    const auto wanted = read_reservation(body, r, false);
    take_area_of_table(ctx.db, body, r, wanted);
    if (!r.area_id) invalid("area_id", "Bitte Bereich auswählen.");
    if (moves_booking(body)) {
      // The day's plan is checked again only when the start moves to another day. Moving within
      // the same day keeps the check made when the booking was taken.
      if (day_of(r.start) != day_of(old_start)) check_day_takes_bookings(ctx.db, r.start);
      // A body that names table_id but yields no wanted table drops the table held until now
      // before place runs.
      if (body.contains("table_id") && !wanted) r.table_id.reset();
      place(ctx.db, r, wanted);
    }
    store.update(r);
    // A "changed" event records the same status on both sides.
    store.add_event(id, event("changed", r.status, r.status, ctx));
  });
  return answer(store, id);
}

http::Response confirm_reservation(http::Context& ctx) {
  return change_status(ctx, {"pending"}, "confirmed", "Nur wartende Reservierungen lassen sich bestätigen.",
                       [](Reservation&) {});
}

// The reason chosen in the decline dialog is kept with the reservation.
http::Response reject_reservation(http::Context& ctx) {
  const auto body = http::optional_json_body(ctx.req);
  auto reason = http::optional_text(body, "reason", 500);
  return change_status(ctx, {"pending"}, "rejected", "Nur wartende Reservierungen lassen sich ablehnen.",
                       [&](Reservation& r) { r.decline_reason = reason; });
}

// Cancelling keeps the reservation and frees its table.
http::Response cancel_reservation(http::Context& ctx) {
  const auto body = http::optional_json_body(ctx.req);
  // Reading the flag still rejects a value of the wrong type.
  http::optional_bool(body, "send_cancellation_email");  // read for its type; no e-mail is sent yet
  return change_status(ctx, {"pending", "confirmed"}, "cancelled",
                       "Eine abgelehnte Reservierung lässt sich nicht stornieren.", [](Reservation&) {});
}

}  // namespace quillet::guests
