#include "team/lohn_workbook.hpp"

#include <unistd.h>
#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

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

struct Totals {
  std::set<std::string> days;
  std::int64_t net_minutes = 0;
  std::int64_t break_minutes = 0;
};

void write_summary(lxw_workbook* wb, const LohnReport& r, lxw_format* bold, lxw_format* hours,
                   lxw_format* euro) {
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Lohn-Vorbereitung");
  worksheet_write_string(ws, 0, 0, ("Lohn-Vorbereitung " + r.venue_name).c_str(), bold);
  worksheet_write_string(
      ws, 1, 0, ("Zeitraum: " + german_day(r.first_day) + " – " + german_day(r.last_day)).c_str(),
      nullptr);
  worksheet_write_string(ws, 2, 0, ("Nur freigegebene Stunden · erstellt " + r.created_at).c_str(),
                         nullptr);
  const char* headers[] = {"Nachname",        "Vorname",       "Beschäftigungsart", "Arbeitstage",
                           "Stunden (netto)", "Pausen (Min.)", "Stundenlohn (EUR)", "Brutto (EUR)"};
  for (lxw_col_t c = 0; c < 8; ++c) worksheet_write_string(ws, 4, c, headers[c], bold);

  std::map<std::string, Totals> totals;
  for (const auto& e : r.entries) {
    auto& t = totals[e.staff_id];
    t.days.insert(e.work_date);
    t.net_minutes += e.net_minutes;
    t.break_minutes += e.break_minutes;
  }
  lxw_row_t row = 5;
  for (const auto& p : r.people) {
    const Totals& t = totals[p.staff_id];
    const double h = static_cast<double>(t.net_minutes) / 60.0;
    worksheet_write_string(ws, row, 0, p.last_name.c_str(), nullptr);
    worksheet_write_string(ws, row, 1, p.first_name.c_str(), nullptr);
    worksheet_write_string(ws, row, 2, p.employment_type.c_str(), nullptr);
    worksheet_write_number(ws, row, 3, static_cast<double>(t.days.size()), nullptr);
    worksheet_write_number(ws, row, 4, std::round(h * 100) / 100, hours);
    worksheet_write_number(ws, row, 5, static_cast<double>(t.break_minutes), nullptr);
    if (p.hourly_rate_cents) {
      const auto rate = *p.hourly_rate_cents;
      // Cents of pay, rounded once, from whole minutes.
      const std::int64_t pay_cents = (t.net_minutes * rate + 30) / 60;
      worksheet_write_number(ws, row, 6, static_cast<double>(rate) / 100.0, euro);
      worksheet_write_number(ws, row, 7, static_cast<double>(pay_cents) / 100.0, euro);
    }
    ++row;
  }
  worksheet_set_column(ws, 0, 2, 18, nullptr);
  worksheet_set_column(ws, 3, 7, 16, nullptr);
}

void write_entries(lxw_workbook* wb, const LohnReport& r, lxw_format* bold, lxw_format* date,
                   lxw_format* hours) {
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Einzelnachweis");
  const char* headers[] = {"Datum", "Nachname",     "Vorname",         "Arbeitsbereich", "Kommt",
                           "Geht",  "Pause (Min.)", "Stunden (netto)", "Geplant"};
  for (lxw_col_t c = 0; c < 9; ++c) worksheet_write_string(ws, 0, c, headers[c], bold);
  lxw_row_t row = 1;
  for (const auto& e : r.entries) {
    lxw_datetime d = date_of(e.work_date);
    worksheet_write_datetime(ws, row, 0, &d, date);
    worksheet_write_string(ws, row, 1, e.last_name.c_str(), nullptr);
    worksheet_write_string(ws, row, 2, e.first_name.c_str(), nullptr);
    worksheet_write_string(ws, row, 3, e.area.c_str(), nullptr);
    worksheet_write_string(ws, row, 4, e.clock_in.c_str(), nullptr);
    worksheet_write_string(ws, row, 5, e.clock_out.c_str(), nullptr);
    worksheet_write_number(ws, row, 6, static_cast<double>(e.break_minutes), nullptr);
    worksheet_write_number(ws, row, 7, std::round(e.net_minutes / 60.0 * 100) / 100, hours);
    worksheet_write_string(ws, row, 8, e.planned.c_str(), nullptr);
    ++row;
  }
  worksheet_set_column(ws, 0, 8, 15, nullptr);
}

}  // namespace

std::string build_lohn_workbook(const LohnReport& report) {
  TempFile file;
  lxw_workbook* wb = workbook_new(file.path().c_str());
  if (!wb) throw std::runtime_error("cannot start the workbook");
  lxw_format* bold = workbook_add_format(wb);
  format_set_bold(bold);
  lxw_format* date = workbook_add_format(wb);
  format_set_num_format(date, "dd.mm.yyyy");
  lxw_format* hours = workbook_add_format(wb);
  format_set_num_format(hours, "0.00");
  lxw_format* euro = workbook_add_format(wb);
  format_set_num_format(euro, "#,##0.00 \"€\"");
  write_summary(wb, report, bold, hours, euro);
  write_entries(wb, report, bold, date, hours);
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
