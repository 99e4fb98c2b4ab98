/*
 * HTTP handlers that read and change the venue's weekly opening times and its single-day
 * overrides, each working through an OpenTimesStore over the request's database. Every body or
 * path value is checked before the store is called, and each rejection goes through invalid with
 * the field's name. replace_open_times ends by calling get_open_times, so both answer with the
 * same shape. The override handlers take the day from the path through path_day and either echo
 * the stored override or drop it.
 */
#include "guests/open_times.hpp"

#include "common/civil_time.hpp"
#include "guests/open_times_store.hpp"
#include "guests/venue_clock.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/json_value.hpp"

namespace quillet::guests {

using http::invalid;

namespace {

// Upper bound handed to optional_text for an override's note.
constexpr std::size_t kNoteLimit = 1000;
// The listed window is inclusive at both ends, so it runs from today through today + 366, which is
// 367 days and always reaches the same date a year ahead.
constexpr int kOverridesShown = 366;

// Reads the "date" path parameter and rejects it unless http::is_day accepts it as a day.
std::string path_day(const http::Request& req) {
  const std::string& day = req.param("date");
  if (!http::is_day(day)) invalid("date", "Feld „date“ muss ein Tag im Format JJJJ-MM-TT sein.");
  return day;
}

}  // namespace

http::Response get_open_times(http::Context& ctx) {
  OpenTimesStore times(ctx.db);
  auto days = nlohmann::json::array();
  for (const auto& t : times.week())
    days.push_back({{"weekday", t.weekday}, {"opens", t.opens}, {"closes", t.closes}});
  // Days are integers here, so the end of the window is plain addition before formatting both ends
  // as text.
  const int today = venue_today(ctx.db);
  auto overrides = nlohmann::json::array();
  for (const auto& o : times.overrides(common::format_day(today),
                                       common::format_day(today + kOverridesShown)))
    overrides.push_back({{"date", o.day}, {"status", o.status}, {"note", http::or_null(o.note)}});
  // Week rows keep the store's order, by weekday and then by opening time.
  return http::Response::json({{"days", days}, {"overrides", overrides}});
}

// The whole week at once: {"days": [{"weekday": 0, "opens": "17:00", "closes": "23:00"}, …]};
// a weekday left out is a rest day.
http::Response replace_open_times(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  if (!body.contains("days") || !body["days"].is_array()) invalid("days", "Feld „days“ muss eine Liste sein.");
  // The cap counts all entries together, 7 × 4 = 28, whichever weekdays they fall on.
  if (body["days"].size() > 7 * 4) invalid("days", "Höchstens vier Öffnungszeiten je Wochentag.");
  std::vector<OpenTime> week;
  for (const auto& d : body["days"]) {
    if (!d.is_object()) invalid("days", "Jeder Eintrag von „days“ muss ein Objekt sein.");
    OpenTime t;
    // Weekday 0 is Monday, as OpenTime defines it.
    t.weekday = static_cast<int>(http::required_int_in_range(d, "weekday", 0, 6));
    t.opens = http::require_time(d, "opens");
    t.closes = http::require_time(d, "closes");
    // Only an identical start on the same weekday is refused; overlapping openings with different
    // starts pass this check.
    for (const auto& other : week)
      if (other.weekday == t.weekday && other.opens == t.opens)
        invalid("days", "Zwei Öffnungszeiten eines Wochentags beginnen gleichzeitig.");
    week.push_back(t);
  }
  // The stored week is replaced as a whole, and an empty list leaves every weekday without opening
  // times, so each becomes "ruhetag" unless overridden.
  OpenTimesStore(ctx.db).replace_week(week);
  // Reading back reports what was stored, together with the coming year's overrides.
  return get_open_times(ctx);
}

http::Response set_day_override(http::Context& ctx) {
  const std::string day = path_day(ctx.req);
  const auto body = http::json_body(ctx.req);
  DayOverride o;
  o.day = day;
  o.status = http::require_string(body, "status");
  if (o.status != "ruhetag" && o.status != "gesperrt" && o.status != "open")
    invalid("status", "Feld „status“ muss ruhetag, gesperrt oder open sein.");
  o.note = http::optional_text(body, "note", kNoteLimit);
  // The store upserts by day, so setting a day twice replaces the earlier override and records
  // this caller as its author.
  OpenTimesStore(ctx.db).set_override(o, ctx.caller.staff_id);
  return http::Response::json({{"date", o.day}, {"status", o.status}, {"note", http::or_null(o.note)}});
}

http::Response remove_day_override(http::Context& ctx) {
  // The bool from remove_override is ignored, so removing a day that has no override still answers
  // 204.
  OpenTimesStore(ctx.db).remove_override(path_day(ctx.req));
  return http::Response::no_content();
}

}  // namespace quillet::guests
