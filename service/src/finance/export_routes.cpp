// Exports carry the venue's revenue, pay and cash figures: management and
// the accounting roles take them, nobody else.
#include "finance/export_routes.hpp"

#include "common/venue_zone.hpp"
#include "common/xlsx_workbook.hpp"
#include "finance/export_log.hpp"
#include "finance/export_report.hpp"
#include "http/period_query.hpp"

namespace quillet::finance {
namespace {

// GET /reports/venue/export?period=week|month|year, or ?date_from=…&date_to=…
http::Response export_venue_report(http::Context& ctx) {
  const auto zone = common::venue_zone(ctx.db);
  const int today = zone.to_local(*common::parse_instant(store::now_instant())).day;
  const VenueReport report = venue_report(ctx.db, http::period_query(ctx.req, today));
  auto answer = http::Response::bytes(build_report_workbook(report), common::kXlsxContentType);
  answer.set_header("Content-Disposition", "attachment; filename=\"" + report_file_name(report) + "\"");
  record_export(ctx, export_type::voller_bericht);
  return answer;
}

}  // namespace

void register_export_routes(http::RouteTable& t) {
  using http::Family;
  const auto exporters = http::roles::management_and({"buchhaltung", "finance"});
  t.add("GET", Family::sv, "/reports/venue/export", exporters, export_venue_report);
  t.add("GET", Family::sv, "/exports/last", exporters, last_exports);
}

}  // namespace quillet::finance
