/*
 * Gathers a period's revenue days, cash-book entries, released hours and reservation counts into a
 * VenueReport, then writes it as four sheets. The summary, revenue and hours sheets each recompute
 * their totals through report_totals. Pay per person comes from team::person_figures on the same
 * work entries, so the sheet sums and the summary agree.
 */
#include "finance/export_report.hpp"

#include "common/xlsx_workbook.hpp"
#include "finance/cashbook_store.hpp"
#include "team/lohn_export.hpp"
#include "team/lohn_figures.hpp"

namespace quillet::finance {
namespace {

using common::Sheet;

// Money is in cents; hundredths are hours times 100, and without_rate counts the people whose
// figures had no gross pay.
struct ReportTotals {
  std::int64_t gross = 0, net = 0, covers = 0;
  std::int64_t income = 0, expenses = 0;
  std::int64_t hundredths = 0, labour_cents = 0, without_rate = 0;
};

// Sums only the report's own vectors, so the totals cover exactly the rows the detail sheets list.
ReportTotals report_totals(const VenueReport& r) {
  ReportTotals t;
  for (const auto& d : r.revenue) {
    t.gross += d.gross_cents;
    t.net += d.net_cents;
    t.covers += d.covers;
  }
  for (const auto& e : r.cash_entries) {
    t.income += e.income_cents();
    t.expenses += e.ausgaben_cents;
  }
  for (const auto& p : r.work.people) {
    const auto f = team::person_figures(p, r.work.entries);
    t.hundredths += f.hour_hundredths;
    // Hours of a person without a rate still count towards the total hours, but no pay is added
    // for them.
    if (f.gross_cents) {
      t.labour_cents += *f.gross_cents;
    } else {
      ++t.without_rate;
    }
  }
  return t;
}

void write_overview(Sheet& s, const VenueReport& r) {
  const ReportTotals t = report_totals(r);
  s.heading(0, "Bericht " + r.work.venue_name, true);
  s.period_heading(1, r.first_day, r.last_day);
  s.heading(2, "Erstellt " + r.work.created_at);
  s.header(4, {"Kennzahl", "Wert"});
  // Rows 0 to 2 hold headings, row 3 stays blank and row 4 is the header; each euro or count call
  // fills one row and moves down.
  Sheet::Row row = 5;
  auto euro = [&](const std::string& label, std::int64_t cents) {
    s.text(row, 0, label);
    s.euro(row++, 1, cents);
  };
  auto count = [&](const std::string& label, std::int64_t n) {
    s.text(row, 0, label);
    s.count(row++, 1, n);
  };
  euro("Umsatz brutto", t.gross);
  euro("Umsatz netto", t.net);
  count("Gäste laut Kasse", t.covers);
  euro("Kassenbuch Einnahmen", t.income);
  euro("Kassenbuch Ausgaben", t.expenses);
  // Income minus expenses of the period's entries, not the till balance at the period's end.
  euro("Kassenbuch Saldo", t.income - t.expenses);
  s.text(row, 0, "Arbeitsstunden (freigegeben)");
  s.hours(row++, 1, t.hundredths);
  euro("Personalkosten (brutto)", t.labour_cents);
  // Labour cost without these people's hours is incomplete; say so.
  count("Personen ohne Stundenlohn", t.without_rate);
  count("Reservierungen", r.reservations);
  count("Gäste laut Reservierungen", r.reserved_guests);
}

void write_revenue(Sheet& s, const VenueReport& r) {
  s.header(0, {"Datum", "Brutto", "Netto", "Bar", "Karte", "Sonstiges", "Gäste"});
  Sheet::Row row = 1;
  for (const auto& d : r.revenue) {
    s.date(row, 0, d.day);
    s.euro(row, 1, d.gross_cents);
    s.euro(row, 2, d.net_cents);
    s.euro(row, 3, d.cash_cents);
    s.euro(row, 4, d.card_cents);
    s.euro(row, 5, d.other_cents);
    s.count(row, 6, d.covers);
    ++row;
  }
  // Bar, Karte and Sonstiges get no sum; only gross, net and covers are totalled.
  const ReportTotals t = report_totals(r);
  s.text(row, 0, "Summe", true);
  s.euro(row, 1, t.gross, true);
  s.euro(row, 2, t.net, true);
  s.count(row, 6, t.covers, true);
}

void write_cash_book(Sheet& s, const VenueReport& r) {
  s.header(0, {"Nr.", "Datum", "Art", "Beschreibung", "Bar", "EC", "Kreditkarte", "Auf Rechnung",
               "Gutschein", "Ausgaben", "Kassenbestand", "Erfasst von"});
  Sheet::Row row = 1;
  for (const auto& e : r.cash_entries) {
    s.count(row, 0, e.entry_number);
    s.date(row, 1, e.business_date);
    s.text(row, 2, e.entry_type);
    s.text(row, 3, e.description);
    s.euro(row, 4, e.bar_cents);
    s.euro(row, 5, e.ec_cents);
    s.euro(row, 6, e.kreditkarte_cents);
    s.euro(row, 7, e.auf_rechnung_cents);
    s.euro(row, 8, e.gutschein_cents);
    s.euro(row, 9, e.ausgaben_cents);
    s.euro(row, 10, e.balance_after_cents);
    s.text(row, 11, e.finalized_by_name);
    ++row;
  }
}

void write_staff_hours(Sheet& s, const VenueReport& r) {
  s.header(0, {"Nachname", "Vorname", "Arbeitstage", "Stunden (netto)", "Stundenlohn (EUR)",
               "Brutto (EUR)"});
  Sheet::Row row = 1;
  for (const auto& p : r.work.people) {
    const auto f = team::person_figures(p, r.work.entries);
    s.text(row, 0, p.last_name);
    s.text(row, 1, p.first_name);
    s.count(row, 2, f.work_days);
    s.hours(row, 3, f.hour_hundredths);
    if (f.gross_cents) {
      // The rate is read only when person_figures produced gross pay; otherwise column 4 holds the
      // note and the pay cell stays empty.
      s.euro(row, 4, *p.hourly_rate_cents);
      s.euro(row, 5, *f.gross_cents);
    } else {
      s.text(row, 4, "nicht hinterlegt");
    }
    ++row;
  }
  const ReportTotals t = report_totals(r);
  s.text(row, 0, "Summe", true);
  s.hours(row, 3, t.hundredths, true);
  s.euro(row, 5, t.labour_cents, true);
}

}  // namespace

// Every part uses the same inclusive day range; COALESCE makes guests 0 when no reservation
// matches.
VenueReport venue_report(store::VenueDb& db, const http::DayPeriod& period) {
  VenueReport r;
  r.first_day = period.first;
  r.last_day = period.last;
  r.revenue = insight::revenue_between(db, period.first, period.last);
  r.cash_entries = entries_between(db, period.first, period.last);
  r.work = team::lohn_report(db, period);
  if (const auto res = db.query_one(
          "SELECT COUNT(*) AS n, COALESCE(SUM(party_size), 0) AS guests FROM reservations "
          "WHERE venue_id = :venue_id AND res_date >= :first AND res_date <= :last "
          "AND status NOT IN ('cancelled', 'rejected')",
          {{"first", period.first}, {"last", period.last}})) {
    r.reservations = res->integer("n");
    r.reserved_guests = res->integer("guests");
  }
  return r;
}

std::string build_report_workbook(const VenueReport& report) {
  common::Workbook book;
  write_overview(book.add_sheet("Übersicht"), report);
  write_revenue(book.add_sheet("Umsatz je Tag"), report);
  write_cash_book(book.add_sheet("Kassenbuch"), report);
  write_staff_hours(book.add_sheet("Arbeitsstunden"), report);
  return book.finish();
}

std::string report_file_name(const VenueReport& report) {
  return "bericht_" + report.first_day + "_" + report.last_day + ".xlsx";
}

}  // namespace quillet::finance
