/*
 * Two HTTP handlers answer availability from the venue's areas, tables, open-time plan and held
 * reservations, both in local minutes (day number × 1440 plus the minute of the day).
 * availability_slots lists every arrival slot of the day per online area and whether a fitting
 * online table is free for the whole stay; check_availability finds the one table a staff booking
 * would get, online or not. Both read their numbers through query_int, which rejects text that is
 * not wholly a number in range, and both rely on fits, is_free, smallest_free_table and slot_times
 * for the rules.
 */
#include "guests/availability.hpp"

#include <algorithm>
#include <charconv>

#include "common/civil_time.hpp"
#include "guests/open_times_store.hpp"
#include "guests/reservation_store.hpp"
#include "guests/seating_store.hpp"
#include "guests/venue_clock.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/json_value.hpp"

namespace quillet::guests {

using http::invalid;

namespace {

// Used when duration_minutes is missing or empty.
constexpr std::int64_t kDefaultDuration = 90;
constexpr std::int64_t kMaxParty = 500;

// A missing or empty value takes the fallback. "12x" fails because parsing stops before the end,
// "501" for party_size exceeds kMaxParty, and "0" is below the minimum of 1; a number too large
// for int64 also fails through from_chars' error code.
std::int64_t query_int(const http::Request& req, std::string_view name, std::optional<std::int64_t> fallback,
                       std::int64_t min, std::int64_t max) {
  const auto text = req.query_value(name);
  if (!text || text->empty()) {
    if (!fallback) invalid(name, "Feld „" + std::string(name) + "“ fehlt.");
    return *fallback;
  }
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  if (ec != std::errc() || end != text->data() + text->size() || v < min || v > max)
    invalid(name, "Feld „" + std::string(name) + "“ muss eine Zahl zwischen " + std::to_string(min) +
                      " und " + std::to_string(max) + " sein.");
  return v;
}

// With online_only false every table is kept, in the order given.
std::vector<TableSeats> seats_of(const std::vector<Table>& tables, bool online_only) {
  std::vector<TableSeats> out;
  for (const auto& t : tables)
    if (!online_only || t.is_online) out.push_back({t.id, t.area_id, t.min_capacity, t.max_capacity});
  return out;
}

}  // namespace

// The booking widget's view: online-bookable areas and tables only. A slot
// is available while some fitting table of the area is free for the whole
// stay; slots already begun are not.
http::Response availability_slots(http::Context& ctx) {
  const std::string date = http::require_query_day(ctx.req, "date");
  const int day = *common::parse_day(date);
  const auto party = query_int(ctx.req, "party_size", std::nullopt, 1, kMaxParty);
  const auto duration = query_int(ctx.req, "duration_minutes", kDefaultDuration, 15, kMaxDurationMinutes);
  const auto area_filter = ctx.req.query_value("area_id");

  SeatingStore seating(ctx.db);
  std::vector<Area> areas;
  if (area_filter && !area_filter->empty()) {
    auto area = seating.find_area(*area_filter);
    if (!area) http::fail(404, "Bereich nicht gefunden.");
    areas.push_back(*area);
  } else {
    areas = seating.areas();
  }
  const auto plan = OpenTimesStore(ctx.db).plan(day);
  // A closed day gets no slot times, so held is not queried and each online area reports an empty
  // slot list.
  const auto times = plan.is_open() ? slot_times(plan.openings, static_cast<int>(duration)) : std::vector<int>{};
  // Example: day 20000 has its midnight at local minute 28,800,000.
  const std::int64_t midnight = std::int64_t{day} * 1440;
  // One query covers the whole day: from the first slot's start to the end of a stay begun at the
  // last slot, which may run past midnight.
  const auto held = times.empty() ? std::vector<Booking>{}
                                  : ReservationStore(ctx.db).held(midnight + times.front(),
                                                                  midnight + times.back() + duration);
  // A slot starting exactly at now still counts as available.
  const auto now = venue_now_minutes(ctx.db);
  const auto tables = seats_of(seating.tables(), true);

  auto out_areas = nlohmann::json::array();
  for (const auto& area : areas) {
    // An area_id naming an area that is not online is skipped here, so the answer then holds no
    // areas.
    if (!area.is_online) continue;
    std::vector<TableSeats> fitting;
    for (const auto& t : tables)
      if (t.area_id == area.id && fits(t, party)) fitting.push_back(t);
    auto slots = nlohmann::json::array();
    for (int t : times) {
      const std::int64_t start = midnight + t;
      // With no fitting table any_of is false, so every slot of that area is unavailable.
      const bool available = start >= now && std::any_of(fitting.begin(), fitting.end(), [&](const auto& table) {
                               return is_free(table.id, start, start + duration, held);
                             });
      slots.push_back({{"time", common::format_time(t)}, {"available", available}});
    }
    // The area's id is sent twice, as id and as area_id.
    out_areas.push_back({{"id", area.id}, {"area_id", area.id}, {"name", area.name}, {"slots", slots}});
  }
  return http::Response::json({{"date", date},
                               {"party_size", party},
                               {"duration_minutes", duration},
                               {"day_status", plan.status},
                               {"note", http::or_null(plan.note)},
                               {"areas", out_areas}});
}

// One booking as staff would take it: any table of the area (of the whole
// venue without one), online or not.
http::Response check_availability(http::Context& ctx) {
  // An empty area_id counts as none, so the search covers the whole venue.
  auto area_id = ctx.req.query_value("area_id");
  if (area_id && area_id->empty()) area_id.reset();
  const auto start = parse_local_start(ctx.req.query_value("starts_at").value_or(""));
  if (!start) invalid("starts_at", "Feld „starts_at“ muss Tag und Uhrzeit ohne Zeitzone sein, etwa 2026-12-18T19:30:00.");
  const auto party = query_int(ctx.req, "party_size", std::nullopt, 1, kMaxParty);
  const auto duration = query_int(ctx.req, "duration_minutes", kDefaultDuration, 15, kMaxDurationMinutes);

  SeatingStore seating(ctx.db);
  if (area_id && !seating.find_area(*area_id)) http::fail(404, "Bereich nicht gefunden.");
  const auto plan = OpenTimesStore(ctx.db).plan(day_of(*start));
  std::optional<std::string> table;
  std::optional<std::string> reason;
  // Only these two statuses refuse; any other goes to the table search, which checks neither the
  // day's opening times nor whether the start has passed.
  if (plan.status == "gesperrt") {
    reason = "Der Tag ist für Reservierungen gesperrt.";
  } else if (plan.status == "ruhetag") {
    reason = "An diesem Tag ist Ruhetag.";
  } else {
    // Here held covers only the requested stay, not the whole day.
    const auto held = ReservationStore(ctx.db).held(*start, *start + duration);
    // Tables are not filtered by is_online here, unlike the widget's slots.
    table = smallest_free_table(seats_of(seating.tables(area_id), false), party, *start,
                                *start + duration, held);
    if (!table) reason = "Zu dieser Zeit ist kein passender Tisch frei.";
  }
  return http::Response::json({{"available", table.has_value()},
                               {"table_id", http::or_null(table)},
                               {"reason", http::or_null(reason)}});
}

}  // namespace quillet::guests
