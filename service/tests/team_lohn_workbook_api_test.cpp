// The payroll-preparation workbook over real HTTP, read back cell by cell:
// numbers, dates and times as cells a payroll office calculates with, on the
// venue's clock whatever the machine's zone, totals and gross pay made from
// the hours as shown, and released time only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "support/team_venue.hpp"
#include "support/xlsx_reader.hpp"

namespace quillet::test {
namespace {

const std::string kExport = "/api/v1/sv/timeclock/export/lohn";
using Cells = std::vector<std::vector<XlsxReader::Cell>>;

// Summary sheet: title, period, note, blank, header, then people.
constexpr std::size_t kSummaryHeader = 4;
enum SummaryColumn { kLast, kFirst, kKind, kDays, kHours, kBreaks, kRate, kGross };
enum EntryColumn { kDate, kEntryLast, kEntryFirst, kArea, kIn, kOut, kEntryBreak, kNet, kPlanned };

// A cell, or an empty one when the row is shorter: a workbook of the wrong
// shape fails the expectations instead of reading past a row.
const XlsxReader::Cell& at(const std::vector<XlsxReader::Cell>& row, std::size_t column) {
  static const XlsxReader::Cell empty;
  return column < row.size() ? row[column] : empty;
}

double number(const XlsxReader::Cell& c) {
  EXPECT_TRUE(c.number && !c.value.empty()) << "\"" << c.value << "\" is no number";
  return c.number && !c.value.empty() ? std::stod(c.value) : std::nan("");
}

// A wall-clock time cell as minutes since midnight.
long minutes_of(const XlsxReader::Cell& c) {
  return std::lround(number(c) * 1440);
}

// What a spreadsheet shows of a cell, in characters.
std::size_t shown_chars(const XlsxReader::Cell& c) {
  if (!c.number) {
    return static_cast<std::size_t>(
        std::count_if(c.value.begin(), c.value.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
  }
  if (c.format == "hh:mm") return 5;
  if (c.format == "dd.mm.yyyy") return 10;
  if (c.format == "General") return c.value.size();
  char two_places[32];
  const int n = std::snprintf(two_places, sizeof two_places, "%.2f", std::stod(c.value));
  return static_cast<std::size_t>(n) + (c.format.find("€") != std::string::npos ? 2 : 0);
}

// The process runs in New York; the venue keeps Istanbul time (UTC+3 all
// year). Every time in the workbook must be Istanbul's.
class LohnWorkbook : public ApiTest {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_tz_ = tz;
    setenv("TZ", "America/New_York", 1);
    tzset();
    v = make_team_venue(service, "LOHN01", 610000);
    service.db().with_global([&](store::GlobalDb& g) {
      g.exec("UPDATE venues SET timezone = 'Europe/Istanbul' WHERE id = :id", {{"id", v.id}});
    });
  }
  void TearDown() override {
    if (saved_tz_) {
      setenv("TZ", saved_tz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  void set_pay(const std::string& role, const std::optional<std::int64_t>& rate_cents,
               const std::string& employment) {
    service.with_venue(v.id, [&](store::VenueDb& db) {
      store::Params p{
          {"id", v.person(role).id}, {"kind", employment}, {"rate", store::opt(rate_cents)}};
      db.exec(
          "UPDATE staff SET hourly_rate_cents = :rate, employment_type = :kind "
          "WHERE venue_id = :venue_id AND id = :id",
          std::move(p));
    });
  }

  // March 2025 at the venue:
  //   server     night shift 31.03. 22:00–04:20 (30 min break) → 5.83 h,
  //              unplanned 20.03. 12:00–14:00 → 2.00 h, at 12.50 €/h;
  //              a planned shift on 21.03. never clocked.
  //   bartender  approved in review 18.03. 19:00–23:00 → 4.00 h, no rate;
  //              waiting, rejected and still-open entries beside it.
  //   staff      only a rejected entry and a shift never clocked.
  void arrange_march() {
    const auto& server = v.person("server");
    const auto& bartender = v.person("bartender");
    const auto& staff = v.person("staff");
    set_pay("server", 1250, "teilzeit");
    set_pay("bartender", std::nullopt, "minijob");

    const std::string night = create_shift(service, v, "2025-03-31", "22:00", "04:00");
    assign(service, v, night, server.id);
    add_clock_entry(service, v, server.id, night, "2025-03-31", "2025-03-31T19:00:00Z",
                    "2025-04-01T01:20:00Z", "approved", 30);
    add_clock_entry(service, v, server.id, std::nullopt, "2025-03-20", "2025-03-20T09:00:00Z",
                    "2025-03-20T11:00:00Z", "approved");
    const std::string idle = create_shift(service, v, "2025-03-21", "10:00", "18:00", "Service");
    assign(service, v, idle, server.id);
    assign(service, v, idle, staff.id);
    // Outside the period by its work day.
    add_clock_entry(service, v, server.id, std::nullopt, "2025-04-01", "2025-04-01T09:00:00Z",
                    "2025-04-01T17:00:00Z", "approved");

    decide(add_clock_entry(service, v, bartender.id, std::nullopt, "2025-03-18",
                           "2025-03-18T16:00:00Z", "2025-03-18T20:00:00Z", "completed"),
           "approved");
    add_clock_entry(service, v, bartender.id, std::nullopt, "2025-03-15", "2025-03-15T17:00:00Z",
                    "2025-03-15T23:00:00Z", "completed");
    decide(add_clock_entry(service, v, bartender.id, std::nullopt, "2025-03-16",
                           "2025-03-16T17:00:00Z", "2025-03-16T23:00:00Z", "completed"),
           "rejected");
    add_clock_entry(service, v, bartender.id, std::nullopt, "2025-03-17", "2025-03-17T17:00:00Z",
                    std::nullopt, "open");
    decide(add_clock_entry(service, v, staff.id, std::nullopt, "2025-03-10", "2025-03-10T08:00:00Z",
                           "2025-03-10T16:00:00Z", "completed"),
           "rejected");
  }

  void decide(const std::string& entry_id, const std::string& status) {
    auto r =
        service.patch("/api/v1/sv/timeclock/" + entry_id + "/review",
                      {{"status", status}, {"reason", "Pause nicht erfasst"}}, v.token("manager"));
    ASSERT_EQ(r.status, 200) << r.body;
  }

  XlsxReader& march_workbook() {
    arrange_march();
    auto r =
        service.get(kExport + "?date_from=2025-03-01&date_to=2025-03-31", v.token("buchhaltung"));
    EXPECT_EQ(r.status, 200) << r.body;
    book_.emplace(r.body);
    return *book_;
  }

  TeamVenue v;

 private:
  std::optional<std::string> saved_tz_;
  std::optional<XlsxReader> book_;
};

TEST_F(LohnWorkbook, NumbersDatesAndTimesAreCellsOnTheVenuesClock) {
  auto& book = march_workbook();
  const Cells summary = book.cells(1);
  ASSERT_EQ(summary.size(), kSummaryHeader + 4) << "header, two people, totals";
  const auto& server = summary[kSummaryHeader + 2];
  ASSERT_EQ(at(server, kLast).value, "server");
  EXPECT_FALSE(at(server, kLast).number);
  EXPECT_EQ(at(server, kKind).value, "teilzeit");
  struct Expect {
    SummaryColumn column;
    std::string format;
    double value;
  } server_cells[] = {{kDays, "General", 2},
                      {kHours, "0.00", 7.83},
                      {kBreaks, "General", 30},
                      {kRate, "#,##0.00 \"€\"", 12.5},
                      {kGross, "#,##0.00 \"€\"", 97.88}};
  for (const auto& e : server_cells) {
    EXPECT_EQ(at(server, e.column).format, e.format) << e.column;
    EXPECT_DOUBLE_EQ(number(at(server, e.column)), e.value) << e.column;
  }

  const Cells lines = book.cells(2);
  ASSERT_EQ(lines.size(), 5u) << "header, three entries, totals";
  struct Line {
    double date_serial;  // days since 1899-12-30
    long in, out;        // Istanbul wall clock
    double net;
    std::string planned;
  } expected[] = {{45734, 19 * 60, 23 * 60, 4.0, "ungeplant"},          // 18.03. 16:00–20:00 UTC
                  {45736, 12 * 60, 14 * 60, 2.0, "ungeplant"},          // 20.03.
                  {45747, 22 * 60, 4 * 60 + 20, 5.83, "22:00–04:00"}};  // 31.03., past midnight
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& line = lines[i + 1];
    const auto& want = expected[i];
    EXPECT_EQ(at(line, kDate).format, "dd.mm.yyyy");
    EXPECT_DOUBLE_EQ(number(at(line, kDate)), want.date_serial) << i;
    EXPECT_EQ(at(line, kIn).format, "hh:mm");
    EXPECT_EQ(at(line, kOut).format, "hh:mm");
    EXPECT_EQ(minutes_of(at(line, kIn)), want.in) << i;
    EXPECT_EQ(minutes_of(at(line, kOut)), want.out) << i;
    EXPECT_EQ(at(line, kNet).format, "0.00");
    EXPECT_DOUBLE_EQ(number(at(line, kNet)), want.net) << i;
    EXPECT_EQ(at(line, kPlanned).value, want.planned) << i;
  }
  EXPECT_EQ(at(lines[3], kArea).value, "Theke");

  // Header rows bold and kept in view.
  EXPECT_EQ(book.frozen_rows(1), static_cast<int>(kSummaryHeader + 1));
  EXPECT_EQ(book.frozen_rows(2), 1);
  for (const auto& c : summary[kSummaryHeader]) EXPECT_TRUE(c.bold) << c.value;
  for (const auto& c : lines[0]) EXPECT_TRUE(c.bold) << c.value;
}

// Every column at least as wide as its longest text, and wide enough for
// dates, times and amounts, so that a spreadsheet shows no "####".
TEST_F(LohnWorkbook, ColumnsFitTheirContent) {
  auto& book = march_workbook();
  for (int sheet : {1, 2}) {
    const auto widths = book.column_widths(sheet);
    const auto cells = book.cells(sheet);
    const std::size_t first = sheet == 1 ? kSummaryHeader : 0;
    for (std::size_t r = first; r < cells.size(); ++r) {
      for (std::size_t c = 0; c < cells[r].size(); ++c) {
        const auto& cell = cells[r][c];
        if (cell.value.empty()) continue;
        ASSERT_TRUE(widths.count(c)) << "sheet " << sheet << " column " << c;
        const std::size_t shown = shown_chars(cell);
        EXPECT_GE(widths.at(c), static_cast<double>(shown))
            << "sheet " << sheet << " cell " << cell.value;
      }
    }
  }
}

TEST_F(LohnWorkbook, GrossComesFromShownHoursAndTotalsAddUp) {
  auto& book = march_workbook();
  const Cells summary = book.cells(1);
  const Cells lines = book.cells(2);
  ASSERT_EQ(summary.size(), kSummaryHeader + 4);
  ASSERT_EQ(lines.size(), 5u);
  const auto& server = summary[kSummaryHeader + 2];
  // 7.83 h × 12.50 € = 97.875 €, half a cent up. From the unrounded 470
  // minutes it would be 97.92 €.
  EXPECT_DOUBLE_EQ(number(at(server, kGross)), 97.88);
  EXPECT_NEAR(number(at(server, kHours)) * number(at(server, kRate)), number(at(server, kGross)),
              0.005);

  // Without a rate: the gap is named, no pay invented.
  const auto& bartender = summary[kSummaryHeader + 1];
  ASSERT_EQ(at(bartender, kLast).value, "bartender");
  EXPECT_EQ(at(bartender, kRate).value, "nicht hinterlegt");
  EXPECT_TRUE(at(bartender, kGross).value.empty());

  const auto& total = summary[kSummaryHeader + 3];
  EXPECT_EQ(at(total, kLast).value, "Summe");
  EXPECT_TRUE(at(total, kLast).bold);
  double hours = 0, breaks = 0, gross = 0;
  for (std::size_t r = kSummaryHeader + 1; r < kSummaryHeader + 3; ++r) {
    hours += number(at(summary[r], kHours));
    breaks += number(at(summary[r], kBreaks));
    if (!at(summary[r], kGross).value.empty()) gross += number(at(summary[r], kGross));
  }
  EXPECT_NEAR(number(at(total, kHours)), hours, 1e-9);
  EXPECT_EQ(at(total, kHours).format, "0.00");
  EXPECT_NEAR(number(at(total, kBreaks)), breaks, 1e-9);
  EXPECT_NEAR(number(at(total, kGross)), gross, 1e-9);
  EXPECT_EQ(at(total, kGross).format, "#,##0.00 \"€\"");

  // The single entries add up to the summary, per person and in all.
  const auto& line_total = lines[4];
  EXPECT_EQ(at(line_total, kDate).value, "Summe");
  double net = 0, server_net = 0, line_breaks = 0;
  for (std::size_t r = 1; r < 4; ++r) {
    net += number(at(lines[r], kNet));
    line_breaks += number(at(lines[r], kEntryBreak));
    if (at(lines[r], kEntryLast).value == "server") server_net += number(at(lines[r], kNet));
  }
  EXPECT_NEAR(number(at(line_total, kNet)), net, 1e-9);
  EXPECT_NEAR(number(at(line_total, kEntryBreak)), line_breaks, 1e-9);
  EXPECT_NEAR(number(at(line_total, kNet)), number(at(total, kHours)), 1e-9);
  EXPECT_NEAR(server_net, number(at(server, kHours)), 1e-9);
}

TEST_F(LohnWorkbook, OnlyReleasedTimeCounts) {
  auto& book = march_workbook();
  const Cells summary = book.cells(1);
  std::vector<std::string> people;
  for (std::size_t r = kSummaryHeader + 1; r < summary.size(); ++r)
    people.push_back(at(summary[r], kLast).value);
  // Not "staff": rejected and never clocked only.
  EXPECT_EQ(people, (std::vector<std::string>{"bartender", "server", "Summe"}));
  EXPECT_EQ(at(summary[kSummaryHeader + 1], kDays).value,
            "1");  // waiting, rejected, open: not days

  std::vector<std::string> days;
  for (const auto& line : book.cells(2))
    days.push_back(at(line, kEntryLast).value + " " + at(line, kDate).value);
  // Dates as serials: 18.03., 20.03., 31.03.; neither 15., 16., 17., 10., 21.03. nor 01.04.
  EXPECT_EQ(days, (std::vector<std::string>{"Nachname Datum", "bartender 45734", "server 45736",
                                            "server 45747", " Summe"}));
}

TEST_F(LohnWorkbook, FileNameAndPeriods) {
  arrange_march();
  auto r = service.get(kExport + "?date_from=2025-03-01&date_to=2025-03-31", v.token("manager"));
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.header("content-type"),
            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  EXPECT_EQ(r.header("content-disposition"),
            "attachment; filename=\"lohn_vorbereitung_2025-03-01_2025-03-31.xlsx\"");
  XlsxReader book(r.body);
  EXPECT_EQ(book.sheet_names(), (std::vector<std::string>{"Lohn-Vorbereitung", "Einzelnachweis"}));
  EXPECT_EQ(book.rows(1)[1][0], "Zeitraum: 01.03.2025 – 31.03.2025");

  struct PeriodCase {
    std::string query;
    int status;
  } periods[] = {{"?period=month", 200},  {"?period=week", 200},
                 {"?period=year", 200},   {"", 200},
                 {"?period=decade", 422}, {"?date_from=2025-03-31&date_to=2025-03-01", 422}};
  for (const auto& c : periods) {
    EXPECT_EQ(service.get(kExport + c.query, v.token("manager")).status, c.status) << c.query;
  }
}

}  // namespace
}  // namespace quillet::test
