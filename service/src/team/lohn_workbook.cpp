#include "team/lohn_workbook.hpp"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "team/lohn_figures.hpp"

namespace quillet::team {
namespace {

lxw_datetime date_of(const std::string& day) {
  lxw_datetime d{};
  std::sscanf(day.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day);
  return d;
}

std::string german_day(const std::string& day) {
  return day.substr(8, 2) + "." + day.substr(5, 2) + "." + day.substr(0, 4);
}

// Characters, not bytes: a column fits "Müller" in six.
std::size_t chars_of(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The width a number takes with two decimals, thousands separators and a
// suffix such as " €".
std::size_t decimal_chars(double value, std::size_t suffix) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%.2f", value);
  const std::size_t whole = static_cast<std::size_t>(n) - 3 - (value < 0 ? 1 : 0);
  return static_cast<std::size_t>(n) + (whole - 1) / 3 + suffix;
}

double of_hundredths(std::int64_t v) {
  return static_cast<double>(v) / 100.0;
}

struct Formats {
  lxw_format* bold;
  lxw_format* date;
  lxw_format* time;
  lxw_format* hours;
  lxw_format* euro;
  lxw_format* bold_hours;
  lxw_format* bold_euro;
};

constexpr const char* kHoursFormat = "0.00";
constexpr const char* kEuroFormat = "#,##0.00 \"€\"";

Formats add_formats(lxw_workbook* wb) {
  auto make = [wb](const char* number_format, bool bold) {
    lxw_format* f = workbook_add_format(wb);
    if (number_format) format_set_num_format(f, number_format);
    if (bold) format_set_bold(f);
    return f;
  };
  return {make(nullptr, true),       make("dd.mm.yyyy", false), make("hh:mm", false),
          make(kHoursFormat, false), make(kEuroFormat, false),  make(kHoursFormat, true),
          make(kEuroFormat, true)};
}

// One worksheet whose columns grow with what is written into them, so that
// no number turns into "####" and no name is cut off.
class Sheet {
 public:
  Sheet(lxw_workbook* wb, const char* name) : ws_(workbook_add_worksheet(wb, name)) {}
  ~Sheet() {
    for (lxw_col_t c = 0; c < widths_.size(); ++c) {
      worksheet_set_column(ws_, c, c,
                           static_cast<double>(std::min<std::size_t>(widths_[c] + 2, 60)), nullptr);
    }
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // Text above the table, free to run over the empty cells beside it.
  void heading(lxw_row_t row, const std::string& text, lxw_format* f) {
    worksheet_write_string(ws_, row, 0, text.c_str(), f);
  }
  void text(lxw_row_t row, lxw_col_t col, const std::string& text, lxw_format* f = nullptr) {
    worksheet_write_string(ws_, row, col, text.c_str(), f);
    fit(col, chars_of(text));
  }
  void count(lxw_row_t row, lxw_col_t col, std::int64_t value, lxw_format* f = nullptr) {
    worksheet_write_number(ws_, row, col, static_cast<double>(value), f);
    fit(col, std::to_string(value).size());
  }
  void hours(lxw_row_t row, lxw_col_t col, std::int64_t hundredths, lxw_format* f) {
    worksheet_write_number(ws_, row, col, of_hundredths(hundredths), f);
    fit(col, decimal_chars(of_hundredths(hundredths), 0));
  }
  void euro(lxw_row_t row, lxw_col_t col, std::int64_t cents, lxw_format* f) {
    worksheet_write_number(ws_, row, col, of_hundredths(cents), f);
    fit(col, decimal_chars(of_hundredths(cents), 2));
  }
  void date(lxw_row_t row, lxw_col_t col, const std::string& day, lxw_format* f) {
    lxw_datetime d = date_of(day);
    worksheet_write_datetime(ws_, row, col, &d, f);
    fit(col, 10);
  }
  // A wall-clock time as the fraction of a day a spreadsheet calculates with.
  void time(lxw_row_t row, lxw_col_t col, int minute_of_day, lxw_format* f) {
    worksheet_write_number(ws_, row, col, minute_of_day / 1440.0, f);
    fit(col, 5);
  }
  // Rows above `row` stay in view while scrolling.
  void freeze_above(lxw_row_t row) { worksheet_freeze_panes(ws_, row, 0); }

 private:
  void fit(lxw_col_t col, std::size_t chars) {
    if (widths_.size() <= col) widths_.resize(col + 1, 0);
    widths_[col] = std::max(widths_[col], chars);
  }

  lxw_worksheet* ws_;
  std::vector<std::size_t> widths_;
};

void write_header(Sheet& sheet, lxw_row_t row, const std::vector<std::string>& headers,
                  lxw_format* bold) {
  for (lxw_col_t c = 0; c < headers.size(); ++c) sheet.text(row, c, headers[c], bold);
  sheet.freeze_above(row + 1);
}

// Totals are written as values: every spreadsheet and viewer shows them,
// recalculating or not.
void write_summary(lxw_workbook* wb, const LohnReport& r, const Formats& f) {
  Sheet sheet(wb, "Lohn-Vorbereitung");
  sheet.heading(0, "Lohn-Vorbereitung " + r.venue_name, f.bold);
  sheet.heading(1, "Zeitraum: " + german_day(r.first_day) + " – " + german_day(r.last_day),
                nullptr);
  sheet.heading(2, "Nur freigegebene Stunden · erstellt " + r.created_at, nullptr);
  write_header(sheet, 4,
               {"Nachname", "Vorname", "Beschäftigungsart", "Arbeitstage", "Stunden (netto)",
                "Pausen (Min.)", "Stundenlohn (EUR)", "Brutto (EUR)"},
               f.bold);

  lxw_row_t row = 5;
  std::int64_t hundredths = 0, breaks = 0, gross = 0;
  for (const auto& p : r.people) {
    const LohnFigures figures = person_figures(p, r.entries);
    sheet.text(row, 0, p.last_name);
    sheet.text(row, 1, p.first_name);
    sheet.text(row, 2, p.employment_type);
    sheet.count(row, 3, figures.work_days);
    sheet.hours(row, 4, figures.hour_hundredths, f.hours);
    sheet.count(row, 5, figures.break_minutes);
    if (figures.gross_cents) {
      sheet.euro(row, 6, *p.hourly_rate_cents, f.euro);
      sheet.euro(row, 7, *figures.gross_cents, f.euro);
      gross += *figures.gross_cents;
    } else {
      sheet.text(row, 6, "nicht hinterlegt");
    }
    hundredths += figures.hour_hundredths;
    breaks += figures.break_minutes;
    ++row;
  }
  sheet.text(row, 0, "Summe", f.bold);
  sheet.hours(row, 4, hundredths, f.bold_hours);
  sheet.count(row, 5, breaks, f.bold);
  sheet.euro(row, 7, gross, f.bold_euro);
}

void write_entries(lxw_workbook* wb, const LohnReport& r, const Formats& f) {
  Sheet sheet(wb, "Einzelnachweis");
  write_header(sheet, 0,
               {"Datum", "Nachname", "Vorname", "Arbeitsbereich", "Kommt", "Geht", "Pause (Min.)",
                "Stunden (netto)", "Geplant"},
               f.bold);
  lxw_row_t row = 1;
  std::int64_t hundredths = 0, breaks = 0;
  for (const auto& e : r.entries) {
    const std::int64_t shown = shown_hundredths(e.net_minutes);
    sheet.date(row, 0, e.work_date, f.date);
    sheet.text(row, 1, e.last_name);
    sheet.text(row, 2, e.first_name);
    sheet.text(row, 3, e.area);
    sheet.time(row, 4, e.clock_in_minute, f.time);
    sheet.time(row, 5, e.clock_out_minute, f.time);
    sheet.count(row, 6, e.break_minutes);
    sheet.hours(row, 7, shown, f.hours);
    sheet.text(row, 8, e.planned);
    hundredths += shown;
    breaks += e.break_minutes;
    ++row;
  }
  sheet.text(row, 0, "Summe", f.bold);
  sheet.count(row, 6, breaks, f.bold);
  sheet.hours(row, 7, hundredths, f.bold_hours);
}

// libxlsxwriter writes to a path only; the file lives for one request.
class TempFile {
 public:
  TempFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillet-lohn-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot create a temporary file for the workbook");
    close(fd);
    path_ = pattern;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string build_lohn_workbook(const LohnReport& report) {
  TempFile file;
  lxw_workbook* wb = workbook_new(file.path().c_str());
  if (!wb) throw std::runtime_error("cannot start the workbook");
  const Formats formats = add_formats(wb);
  write_summary(wb, report, formats);
  write_entries(wb, report, formats);
  if (workbook_close(wb) != LXW_NO_ERROR) throw std::runtime_error("cannot write the workbook");
  std::ifstream in(file.path(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string lohn_file_name(const LohnReport& report) {
  return "lohn_vorbereitung_" + report.first_day + "_" + report.last_day + ".xlsx";
}

}  // namespace quillet::team
