#pragma once
// Workbooks as real .xlsx files: sheets whose columns grow with what is
// written into them, bold headers, and number, money, hour, date and time
// cells a spreadsheet calculates with. libxlsxwriter zips and escapes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace quillet::common {

// The .xlsx content type, as sent with every workbook.
extern const char* const kXlsxContentType;

class Workbook;

// One worksheet. Widths are set when the workbook is finished.
class Sheet {
 public:
  using Row = std::uint32_t;
  using Col = std::uint16_t;

  // Text above the table, free to run over the empty cells beside it.
  void heading(Row row, const std::string& text, bool bold = false);
  // "Zeitraum: 01.03.2026 – 31.03.2026" for two "yyyy-MM-dd" days.
  void period_heading(Row row, const std::string& first_day, const std::string& last_day);
  void text(Row row, Col col, const std::string& text, bool bold = false);
  void count(Row row, Col col, std::int64_t value, bool bold = false);
  // A number with the decimals it has (quantities such as 0.75 kg).
  void number(Row row, Col col, double value);
  // Hundredths of an hour as hours with two decimals.
  void hours(Row row, Col col, std::int64_t hundredths, bool bold = false);
  void euro(Row row, Col col, std::int64_t cents, bool bold = false);
  // A "yyyy-MM-dd" day as a date cell.
  void date(Row row, Col col, const std::string& day);
  // A wall-clock time as the fraction of a day a spreadsheet calculates with.
  void time(Row row, Col col, int minute_of_day);
  // A bold header row; the rows above and it stay in view while scrolling.
  void header(Row row, const std::vector<std::string>& titles);

 private:
  friend class Workbook;
  Sheet(Workbook& book, lxw_worksheet* ws) : book_(book), ws_(ws) {}
  void fit(Col col, std::size_t chars);
  void set_widths();

  Workbook& book_;
  lxw_worksheet* ws_;
  std::vector<std::size_t> widths_;
};

class Workbook {
 public:
  Workbook();
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // Sheet names are at most 31 characters, without []:*?/\.
  Sheet& add_sheet(const std::string& name);
  // The finished file's bytes; the workbook is done afterwards.
  std::string finish();

 private:
  friend class Sheet;
  struct Formats {
    lxw_format* bold;
    lxw_format* date;
    lxw_format* time;
    lxw_format* hours;
    lxw_format* euro;
    lxw_format* bold_hours;
    lxw_format* bold_euro;
  };

  std::string path_;
  lxw_workbook* wb_ = nullptr;
  Formats formats_{};
  std::vector<std::unique_ptr<Sheet>> sheets_;
};

}  // namespace quillet::common
