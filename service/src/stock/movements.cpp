/*
 * Serves the movement log as paged JSON and as a one-sheet workbook. read_query turns the
 * requested period of venue days into a UTC instant window with optional type and article filters.
 * list_movements pages through that window and counts it. export_movements writes every matching
 * line, turning each instant back into a local date and time, and then records the export.
 */
#include "stock/movements.hpp"

#include <charconv>

#include "common/venue_zone.hpp"
#include "common/xlsx_workbook.hpp"
#include "finance/export_log.hpp"
#include "http/input.hpp"
#include "http/period_query.hpp"
#include "stock/access.hpp"
#include "stock/amounts.hpp"
#include "stock/movement_store.hpp"
#include "stock/stock_rules.hpp"

namespace quillet::stock {
namespace {

constexpr const char* kExportType = "warenbewegungen";

struct Query {
  http::DayPeriod days;
  MovementFilter filter;
};

// The period is of the venue's days: a movement at 00:30 local time belongs
// to the new day, whatever the UTC date says.
Query read_query(http::Context& ctx, const common::VenueZone& zone) {
  // The current day in the venue's zone, handed to period_query.
  const int today = zone.to_local(*common::parse_instant(store::now_instant())).day;
  Query q;
  q.days = http::period_query(ctx.req, today);
  q.filter.from_instant = common::format_instant(zone.to_utc(*common::parse_day(q.days.first), 0));
  // The upper bound is the start of the day after the last one, which matches the filter's
  // exclusive end. A one-day period D runs from the start of D to the start of D+1.
  q.filter.to_instant = common::format_instant(zone.to_utc(*common::parse_day(q.days.last) + 1, 0));
  // An empty type counts as no filter; an unknown one is rejected as invalid input.
  if (auto type = ctx.req.query_value("type"); type && !type->empty()) {
    if (!is_movement_type(*type)) http::invalid("type", "Unbekannter Bewegungstyp.");
    q.filter.type = *type;
  }
  // The article id is not checked; an unknown one simply matches no movements.
  if (auto item = ctx.req.query_value("item_id"); item && !item->empty()) q.filter.item_id = *item;
  return q;
}

// Returns fallback when the parameter is absent or empty. Otherwise the whole text must parse as a
// decimal in 0..max, so "12a", "-1" or, for limit, "600" are rejected.
std::int64_t query_number(const http::Request& req, std::string_view name, std::int64_t fallback,
                          std::int64_t max) {
  const auto text = req.query_value(name);
  if (!text || text->empty()) return fallback;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size() || value < 0 || value > max)
    http::invalid(name, "Parameter „" + std::string(name) + "“ muss eine Zahl von 0 bis " +
                            std::to_string(max) + " sein.");
  return value;
}

// A line whose two changes are both zero counts as Bar.
std::string location(const MovementLine& l) {
  if (l.bar_change_milli != 0 && l.storage_change_milli != 0) return "Bar und Lager";
  return l.storage_change_milli != 0 ? "Lager" : "Bar";
}

// The reason, and the note written with it.
std::string note_text(const MovementLine& l) {
  return l.notes ? l.reason + " – " + *l.notes : l.reason;
}

nlohmann::json movement_json(const MovementLine& l) {
  // qty_change is the net of both places: bar −1000 and storage +1000 give units(0).
  return {{"id", l.id},
          {"occurred_at", l.occurred_at},
          {"movement_type", l.type},
          {"item_id", l.item_id},
          {"item_name", l.item_name},
          {"category", l.category},
          {"location", location(l)},
          {"qty_change", units(l.bar_change_milli + l.storage_change_milli)},
          {"unit", l.unit},
          {"reason", l.reason},
          {"notes", note_text(l)},
          {"staff_name", l.staff_name}};
}

}  // namespace

http::Response list_movements(http::Context& ctx) {
  require_stock_access(ctx);
  const auto q = read_query(ctx, common::venue_zone(ctx.db));
  const auto limit = query_number(ctx.req, "limit", 50, 500);
  const auto offset = query_number(ctx.req, "offset", 0, http::kMaxInteger);
  auto list = nlohmann::json::array();
  // A limit of 0 passes the check but becomes 50, since find_movements would read 0 as no limit.
  for (const auto& l : find_movements(ctx.db, q.filter, limit == 0 ? 50 : limit, offset))
    list.push_back(movement_json(l));
  // total counts the whole filtered window, whatever limit and offset are.
  return http::Response::json({{"movements", std::move(list)},
                               {"total", count_movements(ctx.db, q.filter)},
                               {"date_from", q.days.first},
                               {"date_to", q.days.last}});
}

http::Response export_movements(http::Context& ctx) {
  require_stock_access(ctx);
  const auto zone = common::venue_zone(ctx.db);
  const auto q = read_query(ctx, zone);
  common::Workbook book;
  auto& sheet = book.add_sheet("Warenbewegungen");
  sheet.heading(0, "Warenbewegungen", true);
  sheet.period_heading(1, q.days.first, q.days.last);
  sheet.header(3, {"Datum", "Uhrzeit", "Typ", "Artikel", "Kategorie", "Ort", "Menge", "Einheit",
                   "Notiz", "Person"});
  // Data starts below the title (row 0), the period (row 1) and the column header (row 3).
  common::Sheet::Row row = 4;
  // Limit 0 fetches the whole period, newest first.
  for (const auto& l : find_movements(ctx.db, q.filter, 0, 0)) {
    const auto local = zone.to_local(*common::parse_instant(l.occurred_at));
    sheet.date(row, 0, common::format_day(local.day));
    sheet.time(row, 1, local.minute);
    sheet.text(row, 2, movement_label(l.type));
    sheet.text(row, 3, l.item_name);
    sheet.text(row, 4, l.category);
    sheet.text(row, 5, location(l));
    sheet.number(row, 6, units(l.bar_change_milli + l.storage_change_milli));
    sheet.text(row, 7, l.unit);
    sheet.text(row, 8, note_text(l));
    sheet.text(row, 9, l.staff_name);
    ++row;
  }
  auto answer = http::Response::bytes(book.finish(), common::kXlsxContentType);
  answer.set_header("Content-Disposition", "attachment; filename=\"warenbewegungen_" +
                                               q.days.first + "_" + q.days.last + ".xlsx\"");
  // Recorded only after the workbook is built, so a failure before this line logs no export.
  finance::record_export(ctx, kExportType);
  return answer;
}

}  // namespace quillet::stock
