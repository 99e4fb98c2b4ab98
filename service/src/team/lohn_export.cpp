/*
 * Builds the payroll-preparation report for a period and serves it as an .xlsx download.
 * lohn_report reads the venue's clock entries for the period and keeps only the approved,
 * clocked-out ones. It converts their times to the venue's wall clock and orders them by work day.
 * It then lists only the staff who have at least one kept entry, in name order. export_lohn
 * resolves the requested period against today's venue date, passes the report to
 * build_lohn_workbook, names the file with lohn_file_name and records the export only after the
 * workbook has been built.
 */
#include "team/lohn_export.hpp"

#include <algorithm>
#include <set>

#include "common/venue_zone.hpp"
#include "common/xlsx_workbook.hpp"
#include "finance/export_log.hpp"
#include "http/period_query.hpp"
#include "team/clock_json.hpp"
#include "team/clock_rules.hpp"
#include "team/clock_store.hpp"
#include "team/lohn_workbook.hpp"

namespace quillet::team {

using common::format_day;
using common::format_time;
using common::parse_instant;
using common::VenueZone;
using common::venue_zone;
using http::DayPeriod;

namespace {

// Gives minutes since local midnight; an instant that does not parse is converted as instant 0.
int local_minute(const VenueZone& zone, const std::string& instant) {
  return zone.to_local(parse_instant(instant).value_or(0)).minute;
}

}  // namespace

LohnReport lohn_report(store::VenueDb& db, const DayPeriod& period) {
  const VenueZone zone = venue_zone(db);
  const auto now = zone.to_local(*parse_instant(store::now_instant()));
  LohnReport report;
  report.first_day = period.first;
  report.last_day = period.last;
  const std::string today = format_day(now.day);
  // Reorders format_day's yyyy-MM-dd by fixed offsets (day at 8, month at 5, year at 0) into
  // dd.MM.yyyy, then appends HH:MM.
  report.created_at = today.substr(8, 2) + "." + today.substr(5, 2) + "." + today.substr(0, 4) +
                      " " + format_time(now.minute);
  // Without a venue row the name stays empty.
  if (auto venue = db.query_one("SELECT name FROM venues WHERE id = :venue_id")) {
    report.venue_name = venue->str("name");
  }

  auto entries = entries_between(db, period.first, period.last, std::nullopt);
  // Reversing before the stable sort keeps entries within one work day in oldest-first order,
  // because stable_sort never swaps equal dates.
  std::reverse(entries.begin(), entries.end());  // oldest first
  // By work day: work past midnight stays on the day it began.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ClockEntry& a, const ClockEntry& b) { return a.work_date < b.work_date; });
  // Staff ids with at least one kept entry, so that the summary leaves out people without released
  // hours.
  std::set<std::string> listed;
  for (const auto& e : entries) {
    // Released time only: waiting, disputed (rejected) and open entries never
    // count, and a planned shift nobody clocked for has no entry at all.
    if (e.status != clock_status::approved || !e.clock_out) continue;
    LohnEntry line;
    line.work_date = e.work_date;
    line.staff_id = e.staff_id;
    line.last_name = e.staff_last_name;
    line.first_name = e.staff_first_name.empty() ? e.staff_display_name : e.staff_first_name;
    line.area = e.shift_type.value_or("");
    line.clock_in_minute = local_minute(zone, e.clock_in);
    // After midnight this is smaller than clock_in_minute, since the entry keeps the day it began.
    line.clock_out_minute = local_minute(zone, *e.clock_out);
    line.break_minutes = e.break_minutes;
    // An entry without a net figure counts as 0 minutes.
    line.net_minutes = net_worked_minutes(e).value_or(0);
    line.planned = e.planned_start && e.planned_end ? *e.planned_start + "–" + *e.planned_end
                                                    : std::string("ungeplant");
    report.entries.push_back(std::move(line));
    listed.insert(e.staff_id);
  }
  // The staff query has no is_active filter, so a person who has since become inactive still
  // appears when they have released hours.
  for (const auto& r : db.query(
           "SELECT id, first_name, last_name, display_name, employment_type, hourly_rate_cents "
           "FROM staff WHERE venue_id = :venue_id ORDER BY last_name, first_name, id")) {
    if (!listed.count(r.str("id"))) continue;
    // A missing hourly rate stays empty here and later shows as "nicht hinterlegt" in the
    // workbook.
    report.people.push_back(
        {r.str("id"), r.str("last_name"),
         r.str("first_name").empty() ? r.str("display_name") : r.str("first_name"),
         r.opt_str("employment_type").value_or(""), r.opt_integer("hourly_rate_cents")});
  }

  return report;
}

http::Response export_lohn(http::Context& ctx) {
  // Today's venue date is the anchor period_query uses for week/month/year and for the default
  // month.
  const auto today = venue_zone(ctx.db).to_local(*parse_instant(store::now_instant())).day;
  const LohnReport report = lohn_report(ctx.db, http::period_query(ctx.req, today));
  auto response = http::Response::bytes(build_lohn_workbook(report), common::kXlsxContentType);
  response.set_header("Content-Disposition",
                      "attachment; filename=\"" + lohn_file_name(report) + "\"");
  // Runs only after the workbook has been built, so a build that throws leaves no export record.
  finance::record_export(ctx, finance::export_type::lohn);
  return response;
}

}  // namespace quillet::team
