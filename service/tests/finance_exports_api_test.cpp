// The venue report workbook and "last exported" over real HTTP: the workbook
// read back sheet by sheet (only the period's days, totals that are the sums
// of their sheets), the period query, the record of each successful export,
// and venues that never see each other's exports.
#include <gtest/gtest.h>

#include <cmath>

#include "common/venue_zone.hpp"
#include "insight/revenue_store.hpp"
#include "support/finance_venue.hpp"
#include "support/guests_venue.hpp"
#include "support/team_venue.hpp"
#include "support/xlsx_reader.hpp"

namespace quillet::test {
namespace {

// The workbook route. Each test appends its own query string, and the record of each successful
// call is read back through kLast.
const std::string kReport = "/api/v1/sv/reports/venue/export";
const std::string kLast = "/api/v1/sv/exports/last";
using Cells = std::vector<std::vector<XlsxReader::Cell>>;

// Returns "" when the row or the column lies outside the sheet, so a short row reads as blank
// instead of indexing past the end. summary_value relies on this when it scans rows of any width.
std::string cell(const Cells& rows, std::size_t row, std::size_t col) {
  return row < rows.size() && col < rows[row].size() ? rows[row][col].value : "";
}

// Parses the cell's decimal text and rounds to the nearest cent. llround keeps a product such as
// 3623.95 * 100, which may come out a hair under 362395 in binary floating point, from being cut
// down to 362394. std::stod throws on "" or non-numeric text, so an absent cell ends the test with
// an exception.
std::int64_t cents(const std::string& value) {
  return std::llround(std::stod(value) * 100);
}

// The summary's value beside `label`; "" when the label is missing.
std::string summary_value(const Cells& rows, const std::string& label) {
  // Only column 0 is compared, and the first matching row wins.
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (cell(rows, r, 0) == label) return cell(rows, r, 1);
  // The failure is non-fatal, so the test goes on. A caller that passes the "" on to cents then
  // throws from std::stod.
  ADD_FAILURE() << "no summary row " << label;
  return "";
}

// Each test gets a freshly created finance venue in v. Every helper below reads its id, its people
// and its per-role tokens.
class FinanceExports : public ApiTest {
 protected:
  void SetUp() override { v = make_finance_venue(service, "EXP1", 740000); }

  // March 2026 with a day of each kind just outside it.
  void arrange_march() {
    // Seeds revenue rows straight into the venue's database inside with_venue, without going
    // through HTTP.
    service.with_venue(v.id, [&](store::VenueDb& db) {
      // Two of the five days lie just outside March. The three March grosses add up to 100000 +
      // 250050 + 12345 = 362395, the total the workbook test expects.
      for (const auto& [day, gross] : std::vector<std::pair<std::string, std::int64_t>>{
               {"2026-02-28", 99900}, {"2026-03-01", 100000}, {"2026-03-15", 250050},
               {"2026-03-31", 12345}, {"2026-04-01", 77700}}) {
        insight::RevenueDay d;
        d.day = day;
        d.gross_cents = gross;
        // Integer division truncates, e.g. 100000 * 100 / 119 = 84033. Only gross and covers are
        // checked later.
        d.net_cents = gross * 100 / 119;
        d.card_cents = gross;
        // Ten covers on each of the three March days give the summary's "Gäste laut Kasse" of 30.
        d.covers = 10;
        d.source = "demo";
        insight::put_revenue_day(db, d);
      }
      // Gives the server 1500 cents an hour, so the four March hours cost 4 × 1500 = 6000.
      db.exec("UPDATE staff SET hourly_rate_cents = 1500 WHERE venue_id = :venue_id AND id = :id",
              {{"id", v.person("server").id}});
    });
    // The 27 February closing falls outside the period. The workbook test expects March income of
    // 15000, which is 10000 + 2000 from the 5 March closing plus 3000 from the 20 March one.
    add_day_closing(service, v, "2026-02-27", 5000);
    add_day_closing(service, v, "2026-03-05", 10000, 2000);
    add_day_closing(service, v, "2026-03-20", 3000);
    // 09:00 to 13:00 is four approved hours in March. The identical 2 April entry must stay out of
    // the March hours sheet.
    add_clock_entry(service, v, v.person("server").id, std::nullopt, "2026-03-10",
                    "2026-03-10T09:00:00Z", "2026-03-10T13:00:00Z", "approved");
    add_clock_entry(service, v, v.person("server").id, std::nullopt, "2026-04-02",
                    "2026-04-02T09:00:00Z", "2026-04-02T13:00:00Z", "approved");
    const auto area = add_area(service, v, "Saal");
    const auto table = add_table(service, v, area, "T1", 1, 6);
    // Only the 12 March booking, with 4 guests, is inside March. The 5 April one must not be
    // counted.
    add_online_booking(service, v, area, table, "2026-03-12T19:00", 4);
    add_online_booking(service, v, area, table, "2026-04-05T19:00", 2);
  }

  // The report for 1–31 March inclusive, fetched with the given role's token.
  HttpResult march(const std::string& role = "owner") {
    return service.get(kReport + "?date_from=2026-03-01&date_to=2026-03-31", v.token(role));
  }

  // Works out today's date from the venue's own zone, as the server does. The period cases then
  // match the server's idea of today rather than the test host's clock.
  int venue_today() {
    int today = 0;
    service.with_venue(v.id, [&](store::VenueDb& db) {
      today = common::venue_zone(db).to_local(*common::parse_instant(store::now_instant())).day;
    });
    return today;
  }

  // The status is checked non-fatally and the "exports" array is returned either way.
  nlohmann::json last(const std::string& role = "owner") {
    const auto r = service.get(kLast, v.token(role));
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json()["exports"];
  }

  RoleVenue v;
};

TEST_F(FinanceExports, TheWorkbookHoldsThePeriodsDataOnly) {
  arrange_march();
  const auto r = march();
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.header("content-type"), "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  // The file name carries both bounds of the period in ISO form.
  EXPECT_EQ(r.header("content-disposition"), "attachment; filename=\"bericht_2026-03-01_2026-03-31.xlsx\"");

  XlsxReader book(r.body);
  // Sheets are indexed from 1 in this order, so cells(1) is the summary and cells(4) the hours.
  ASSERT_EQ(book.sheet_names(),
            (std::vector<std::string>{"Übersicht", "Umsatz je Tag", "Kassenbuch", "Arbeitsstunden"}));
  const Cells summary = book.cells(1);
  EXPECT_EQ(cell(summary, 1, 0), "Zeitraum: 01.03.2026 – 31.03.2026");
  // Indexes directly, so the summary must have at least five rows.
  EXPECT_TRUE(summary[4][0].bold);

  // Revenue: the three March days, and the total is their sum.
  const Cells revenue = book.cells(2);
  // Five rows: a header, the three March days, and the sum row.
  ASSERT_EQ(revenue.size(), 5u);
  // Dates are date cells: serials of 01.03., 15.03., 31.03.2026.
  EXPECT_EQ(cell(revenue, 1, 0), "46082");
  // Row 3 is 31 March, 30 days after row 1's serial 46082, so 46082 + 30 = 46112.
  EXPECT_EQ(cell(revenue, 3, 0), "46112");
  EXPECT_EQ(revenue[1][0].format, "dd.mm.yyyy");
  std::int64_t per_day = 0;
  // Rows 1 to 3 are the days. Their gross values must add up to the seeded 362395 cents.
  for (std::size_t row = 1; row <= 3; ++row) per_day += cents(cell(revenue, row, 1));
  EXPECT_EQ(per_day, 362395);
  EXPECT_EQ(cell(revenue, 4, 0), "Summe");
  // The sum row and the summary's gross revenue must both equal the per-day total, not be computed
  // some other way.
  EXPECT_EQ(cents(cell(revenue, 4, 1)), per_day);
  EXPECT_EQ(cents(summary_value(summary, "Umsatz brutto")), per_day);
  EXPECT_EQ(summary_value(summary, "Gäste laut Kasse"), "30");

  // Cash book: the two March closings, not February's.
  const Cells cash = book.cells(3);
  // A header plus the two March closings. The 27 February closing must not appear.
  ASSERT_EQ(cash.size(), 3u);
  EXPECT_EQ(cell(cash, 1, 2), "tagesabschluss");
  EXPECT_EQ(cents(cell(cash, 1, 4)), 10000);
  EXPECT_EQ(cents(cell(cash, 1, 5)), 2000);
  EXPECT_EQ(cents(summary_value(summary, "Kassenbuch Einnahmen")), 15000);
  EXPECT_EQ(cents(summary_value(summary, "Kassenbuch Ausgaben")), 0);
  // The balance is income minus expenses: 15000 − 0.
  EXPECT_EQ(cents(summary_value(summary, "Kassenbuch Saldo")), 15000);

  // Released hours: 4 h in March at 15 €/h; April's entry stays out.
  const Cells hours = book.cells(4);
  EXPECT_EQ(cell(hours, 1, 0), "server");
  // Column 3 holds the hours and column 5 the cost, 4 h × 1500 = 6000 cents.
  EXPECT_EQ(cell(hours, 1, 3), "4");
  EXPECT_EQ(cents(cell(hours, 1, 5)), 6000);
  EXPECT_EQ(summary_value(summary, "Arbeitsstunden (freigegeben)"), "4");
  EXPECT_EQ(cents(summary_value(summary, "Personalkosten (brutto)")), 6000);
  EXPECT_EQ(summary_value(summary, "Personen ohne Stundenlohn"), "0");

  // One reservation with 4 guests, because the April booking lies outside the period.
  EXPECT_EQ(summary_value(summary, "Reservierungen"), "1");
  EXPECT_EQ(summary_value(summary, "Gäste laut Reservierungen"), "4");
}

TEST_F(FinanceExports, AnEmptyPeriodIsAWorkbookOfZeros) {
  // A week with no data at all must still produce a 200 and a full workbook.
  const auto r = service.get(kReport + "?date_from=2024-01-01&date_to=2024-01-07", v.token("owner"));
  ASSERT_EQ(r.status, 200) << r.body;
  XlsxReader book(r.body);
  const Cells summary = book.cells(1);
  EXPECT_EQ(cents(summary_value(summary, "Umsatz brutto")), 0);
  // The cash book sheet has no sum row, so an empty period leaves only its header.
  EXPECT_EQ(book.cells(2).size(), 2u);  // header and sum
  EXPECT_EQ(book.cells(3).size(), 1u);  // header only
}

TEST_F(FinanceExports, PeriodQuery) {
  const int today = venue_today();
  // Subtracting weekday from today reaches the week's first day. The week case expects the file to
  // span that day plus six.
  const int monday = today - common::weekday(today);
  const std::string month_first = common::format_day(common::month_first_day(today));
  const std::string month_last = common::format_day(common::month_last_day(today));
  const std::string year = common::format_day(today).substr(0, 4);
  struct Case {
    std::string query;
    int status;
    std::string first, last;  // the period the file is named after
    // Stays empty for the 200 cases, which compare the file name instead.
    std::string field = {};   // the field a 422 names
  } cases[] = {
      {"?period=week", 200, common::format_day(monday), common::format_day(monday + 6)},
      {"?period=month", 200, month_first, month_last},
      {"?period=year", 200, year + "-01-01", year + "-12-31"},
      {"", 200, month_first, month_last},
      {"?period=custom&date_from=2024-02-01&date_to=2024-02-29", 200, "2024-02-01", "2024-02-29"},
      {"?date_from=2024-02-10", 200, "2024-02-10", "2024-02-29"},
      {"?date_to=2023-02-10", 200, "2023-02-01", "2023-02-10"},
      {"?period=decade", 422, "", "", "period"},
      {"?date_from=2024-02-30", 422, "", "", "date_from"},
      {"?date_from=2024-03-01&date_to=03.03.2024", 422, "", "", "date_to"},
      {"?date_from=2024-03-31&date_to=2024-03-01", 422, "", "", "date_to"},
  };
  for (const auto& c : cases) {
    // Sent as buchhaltung, so every case also shows that an accounting role may export the
    // workbook.
    const auto r = service.get(kReport + c.query, v.token("buchhaltung"));
    ASSERT_EQ(r.status, c.status) << c.query << ": " << r.body;
    if (c.status == 200) {
      EXPECT_EQ(r.header("content-disposition"),
                "attachment; filename=\"bericht_" + c.first + "_" + c.last + ".xlsx\"")
          << c.query;
    } else {
      // A refused query must name the offending field somewhere in its body.
      EXPECT_NE(r.body.find(c.field), std::string::npos) << c.query << ": " << r.body;
    }
  }
}

TEST_F(FinanceExports, EachSuccessfulExportIsRecorded) {
  // A new venue has no exports, which shows as an empty array rather than an absent field.
  EXPECT_EQ(last(), nlohmann::json::array());

  // Failed exports leave no trace.
  EXPECT_EQ(service.get(kReport + "?period=decade", v.token("owner")).status, 422);
  EXPECT_EQ(service.get(kReport + "?period=month", v.token("staff")).status, 403);
  EXPECT_EQ(service.get("/api/v1/sv/kassenbuch/export/datev?from=2026-03-31&to=2026-03-01", v.token("owner"))
                .status,
            422);
  EXPECT_EQ(last(), nlohmann::json::array());

  const auto before = store::now_instant();
  // One successful export of each of the three kinds, each by a different role, so exported_by
  // shows who made each one.
  ASSERT_EQ(march("buchhaltung").status, 200);
  ASSERT_EQ(service.get("/api/v1/sv/kassenbuch/export/datev?from=2026-03-01&to=2026-03-31", v.token("finance"))
                .status,
            200);
  ASSERT_EQ(service.get("/api/v1/sv/timeclock/export/lohn?period=month", v.token("manager")).status, 200);

  const auto exports = last("finance");
  // One row per export type, not one per call.
  ASSERT_EQ(exports.size(), 3u) << exports;
  std::map<std::string, nlohmann::json> by_type;
  for (const auto& e : exports) by_type[e["export_type"]] = e;
  EXPECT_EQ(by_type["voller_bericht"]["exported_by"], v.person("buchhaltung").display_name);
  EXPECT_EQ(by_type["datev"]["exported_by"], v.person("finance").display_name);
  EXPECT_EQ(by_type["lohn"]["exported_by"], v.person("manager").display_name);
  for (const auto& [type, e] : by_type) {
    const std::string at = e["last_exported_at"];
    EXPECT_TRUE(common::parse_instant(at)) << type << ": " << at;
    EXPECT_GE(at, before) << type;
  }

  // The next export of a kind replaces its row.
  ASSERT_EQ(march("owner").status, 200);
  const auto again = last();
  EXPECT_EQ(again.size(), 3u);
  for (const auto& e : again)
    if (e["export_type"] == "voller_bericht") EXPECT_EQ(e["exported_by"], v.person("owner").display_name);
}

TEST_F(FinanceExports, AnotherVenuesExportsStayApart) {
  arrange_march();
  // A second venue with no seeded data exports the same March period.
  const auto other = make_finance_venue(service, "EXP2", 750000);
  ASSERT_EQ(service.get(kReport + "?date_from=2026-03-01&date_to=2026-03-31", other.token("owner")).status, 200);
  // Venue v's own list stays empty, because the other venue's export is not recorded against v.
  EXPECT_EQ(last(), nlohmann::json::array());

  XlsxReader book(
      service.get(kReport + "?date_from=2026-03-01&date_to=2026-03-31", other.token("owner")).body);
  const Cells summary = book.cells(1);
  EXPECT_EQ(cents(summary_value(summary, "Umsatz brutto")), 0);
  EXPECT_EQ(cents(summary_value(summary, "Kassenbuch Einnahmen")), 0);
  EXPECT_EQ(summary_value(summary, "Reservierungen"), "0");
  // Only the header and the sum row: the server's March hours belong to v, not to this venue.
  EXPECT_EQ(book.cells(4).size(), 2u);  // header and sum: nobody of this venue worked
}

}  // namespace
}  // namespace quillet::test
