/*
 * Builds an .xlsx file through libxlsxwriter in a temporary file. Workbook creates the file and
 * its seven shared cell formats, and add_sheet hands out Sheets that write cells and record the
 * widest content of each column. finish sets the widths, closes the library's workbook and returns
 * the file's bytes. The temporary file is removed when the Workbook is destroyed, whether or not
 * finish ran, and each Sheet refers back to its Workbook.
 */
#include "common/xlsx_workbook.hpp"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillet::common {

const char* const kXlsxContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

namespace {

constexpr const char* kHoursFormat = "0.00";
constexpr const char* kEuroFormat = "#,##0.00 \"€\"";

// Characters, not bytes: a column fits "Müller" in six.
std::size_t chars_of(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "Müller", which is seven
  // bytes, counts as six.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The width a number takes with two decimals, thousands separators and a
// suffix such as " €".
std::size_t decimal_chars(double value, std::size_t suffix) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%.2f", value);
  // whole counts the digits before the point, without the minus sign, and adds one separator per
  // full group of three beyond the first. 1234.5 prints as "1234.50": seven characters and four
  // whole digits give one separator, so 8, plus 2 for " €".
  const std::size_t whole = static_cast<std::size_t>(n) - 3 - (value < 0 ? 1 : 0);
  return static_cast<std::size_t>(n) + (whole - 1) / 3 + suffix;
}

double of_hundredths(std::int64_t v) {
  return static_cast<double>(v) / 100.0;
}

// libxlsxwriter writes to a path only; the file lives as long as the workbook.
std::string temp_path() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillet-xlsx-XXXXXX").string();
  // mkstemp replaces the X's and creates the file; only the name is kept, because libxlsxwriter
  // opens the file again by its path.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot create a temporary file for the workbook");
  close(fd);
  return pattern;
}

}  // namespace

void Sheet::heading(Row row, const std::string& text, bool bold) {
  worksheet_write_string(ws_, row, 0, text.c_str(), bold ? book_.formats_.bold : nullptr);
}

void Sheet::period_heading(Row row, const std::string& first_day, const std::string& last_day) {
  auto german = [](const std::string& day) {
    // Reorders "2026-03-01" into "01.03.2026" and relies on the exact yyyy-MM-dd layout.
    return day.substr(8, 2) + "." + day.substr(5, 2) + "." + day.substr(0, 4);
  };
  heading(row, "Zeitraum: " + german(first_day) + " – " + german(last_day));
}

void Sheet::text(Row row, Col col, const std::string& text, bool bold) {
  worksheet_write_string(ws_, row, col, text.c_str(), bold ? book_.formats_.bold : nullptr);
  fit(col, chars_of(text));
}

void Sheet::count(Row row, Col col, std::int64_t value, bool bold) {
  worksheet_write_number(ws_, row, col, static_cast<double>(value), bold ? book_.formats_.bold : nullptr);
  fit(col, std::to_string(value).size());
}

void Sheet::number(Row row, Col col, double value) {
  worksheet_write_number(ws_, row, col, value, nullptr);
  fit(col, decimal_chars(value, 0));
}

void Sheet::hours(Row row, Col col, std::int64_t hundredths, bool bold) {
  const auto& f = book_.formats_;
  worksheet_write_number(ws_, row, col, of_hundredths(hundredths), bold ? f.bold_hours : f.hours);
  fit(col, decimal_chars(of_hundredths(hundredths), 0));
}

void Sheet::euro(Row row, Col col, std::int64_t cents, bool bold) {
  const auto& f = book_.formats_;
  worksheet_write_number(ws_, row, col, of_hundredths(cents), bold ? f.bold_euro : f.euro);
  fit(col, decimal_chars(of_hundredths(cents), 2));
}

void Sheet::date(Row row, Col col, const std::string& day) {
  lxw_datetime d{};
  std::sscanf(day.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day);
  worksheet_write_datetime(ws_, row, col, &d, book_.formats_.date);
  fit(col, 10);
}

void Sheet::time(Row row, Col col, int minute_of_day) {
  // 18:30 is 1110 minutes and is stored as 1110 / 1440 ≈ 0.771, which the hh:mm format shows as a
  // time.
  worksheet_write_number(ws_, row, col, minute_of_day / 1440.0, book_.formats_.time);
  fit(col, 5);
}

void Sheet::header(Row row, const std::vector<std::string>& titles) {
  for (std::size_t c = 0; c < titles.size(); ++c) text(row, static_cast<Col>(c), titles[c], true);
  worksheet_freeze_panes(ws_, row + 1, 0);
}

void Sheet::fit(Col col, std::size_t chars) {
  // The vector grows on demand; a column below the highest one written but never written itself
  // keeps width 0.
  if (widths_.size() <= col) widths_.resize(col + 1, 0);
  widths_[col] = std::max(widths_[col], chars);
}

// So that no number turns into "####" and no name is cut off.
void Sheet::set_widths() {
  for (lxw_col_t c = 0; c < widths_.size(); ++c) {
    // Adds two characters of padding and caps the width at 60, so one long text cannot stretch a
    // column across the screen.
    worksheet_set_column(ws_, c, c, static_cast<double>(std::min<std::size_t>(widths_[c] + 2, 60)),
                         nullptr);
  }
}

Workbook::Workbook() : path_(temp_path()) {
  wb_ = workbook_new(path_.c_str());
  if (!wb_) {
    std::filesystem::remove(path_);
    throw std::runtime_error("cannot start the workbook");
  }
  auto make = [this](const char* number_format, bool bold) {
    lxw_format* f = workbook_add_format(wb_);
    if (number_format) format_set_num_format(f, number_format);
    if (bold) format_set_bold(f);
    return f;
  };
  // The brace list fills Formats by position, so this order must match its fields: bold, date,
  // time, hours, euro, then the two bold variants.
  formats_ = {make(nullptr, true),       make("dd.mm.yyyy", false), make("hh:mm", false),
              make(kHoursFormat, false), make(kEuroFormat, false),  make(kHoursFormat, true),
              make(kEuroFormat, true)};
}

Workbook::~Workbook() {
  // An unfinished workbook is closed only to free it; its file goes either way.
  if (wb_) workbook_close(wb_);
  std::filesystem::remove(path_);
}

Sheet& Workbook::add_sheet(const std::string& name) {
  lxw_worksheet* ws = workbook_add_worksheet(wb_, name.c_str());
  if (!ws) throw std::runtime_error("cannot add the sheet " + name);
  sheets_.push_back(std::unique_ptr<Sheet>(new Sheet(*this, ws)));
  return *sheets_.back();
}

std::string Workbook::finish() {
  for (auto& sheet : sheets_) sheet->set_widths();
  const lxw_error closed = workbook_close(wb_);
  // Cleared before the check, so the destructor does not close the workbook a second time, even
  // when closing failed.
  wb_ = nullptr;
  if (closed != LXW_NO_ERROR) throw std::runtime_error("cannot write the workbook");
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace quillet::common
