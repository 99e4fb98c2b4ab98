/*
 * Lays out two sheets from a LohnReport. The summary gives one row per person from person_figures,
 * and the entry sheet gives one row per released entry. Each sheet ends with a "Summe" row. Both
 * sheets take hours from shown_hundredths, so the per-person figures and the per-entry figures
 * rest on the same rounded values.
 */
#include "team/lohn_workbook.hpp"

#include "common/xlsx_workbook.hpp"
#include "team/lohn_figures.hpp"

namespace quillet::team {
namespace {

using common::Sheet;

// Totals are written as values: every spreadsheet and viewer shows them,
// recalculating or not.
void write_summary(Sheet& sheet, const LohnReport& r) {
  sheet.heading(0, "Lohn-Vorbereitung " + r.venue_name, true);
  sheet.period_heading(1, r.first_day, r.last_day);
  sheet.heading(2, "Nur freigegebene Stunden · erstellt " + r.created_at);
  sheet.header(4, {"Nachname", "Vorname", "Beschäftigungsart", "Arbeitstage", "Stunden (netto)",
                   "Pausen (Min.)", "Stundenlohn (EUR)", "Brutto (EUR)"});

  // Data starts below the header at row 4; row 3 stays empty.
  Sheet::Row row = 5;
  std::int64_t hundredths = 0, breaks = 0, gross = 0;
  for (const auto& p : r.people) {
    const LohnFigures figures = person_figures(p, r.entries);
    sheet.text(row, 0, p.last_name);
    sheet.text(row, 1, p.first_name);
    sheet.text(row, 2, p.employment_type);
    sheet.count(row, 3, figures.work_days);
    sheet.hours(row, 4, figures.hour_hundredths);
    sheet.count(row, 5, figures.break_minutes);
    // person_figures sets gross only when a rate exists, so the rate can be read here without a
    // check.
    if (figures.gross_cents) {
      sheet.euro(row, 6, *p.hourly_rate_cents);
      sheet.euro(row, 7, *figures.gross_cents);
      gross += *figures.gross_cents;
    } else {
      // Without a rate the gross cell stays empty and the person adds nothing to the gross total.
      sheet.text(row, 6, "nicht hinterlegt");
    }
    hundredths += figures.hour_hundredths;
    breaks += figures.break_minutes;
    ++row;
  }
  // The total row follows the last person directly; with no people it lands on row 5.
  sheet.text(row, 0, "Summe", true);
  sheet.hours(row, 4, hundredths, true);
  sheet.count(row, 5, breaks, true);
  sheet.euro(row, 7, gross, true);
}

void write_entries(Sheet& sheet, const LohnReport& r) {
  sheet.header(0, {"Datum", "Nachname", "Vorname", "Arbeitsbereich", "Kommt", "Geht", "Pause (Min.)",
                   "Stunden (netto)", "Geplant"});
  Sheet::Row row = 1;
  std::int64_t hundredths = 0, breaks = 0;
  for (const auto& e : r.entries) {
    // The same per-entry rounding as person_figures. As a result, this sheet's hour total equals
    // the summary's whenever every entry's person is in people.
    const std::int64_t shown = shown_hundredths(e.net_minutes);
    sheet.date(row, 0, e.work_date);
    sheet.text(row, 1, e.last_name);
    sheet.text(row, 2, e.first_name);
    sheet.text(row, 3, e.area);
    sheet.time(row, 4, e.clock_in_minute);
    // A clock-out after midnight is written as its smaller minute value of the next day.
    sheet.time(row, 5, e.clock_out_minute);
    sheet.count(row, 6, e.break_minutes);
    sheet.hours(row, 7, shown);
    sheet.text(row, 8, e.planned);
    hundredths += shown;
    breaks += e.break_minutes;
    ++row;
  }
  sheet.text(row, 0, "Summe", true);
  sheet.count(row, 6, breaks, true);
  sheet.hours(row, 7, hundredths, true);
}

}  // namespace

std::string build_lohn_workbook(const LohnReport& report) {
  common::Workbook book;
  // The summary sheet is added first, so it comes before the entry sheet in the file.
  write_summary(book.add_sheet("Lohn-Vorbereitung"), report);
  write_entries(book.add_sheet("Einzelnachweis"), report);
  return book.finish();
}

std::string lohn_file_name(const LohnReport& report) {
  return "lohn_vorbereitung_" + report.first_day + "_" + report.last_day + ".xlsx";
}

}  // namespace quillet::team
