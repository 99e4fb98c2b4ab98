#pragma once
// Reads the cells of an .xlsx workbook back (libzip + pugixml), with their
// kind, number format and boldness, so that tests check what a payroll office
// would see rather than how the file was made.
#include <zip.h>

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillet::test {

class XlsxReader {
 public:
  explicit XlsxReader(const std::string& bytes) : bytes_(bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    if (!source) throw std::runtime_error("not readable as zip");
    archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_) {
      zip_source_free(source);
      throw std::runtime_error("not a zip archive");
    }
    read_shared_strings();
  }
  ~XlsxReader() { zip_discard(archive_); }
  XlsxReader(const XlsxReader&) = delete;
  XlsxReader& operator=(const XlsxReader&) = delete;

  // Sheet names in workbook order.
  std::vector<std::string> sheet_names() {
    pugi::xml_document doc;
    load(doc, "xl/workbook.xml");
    std::vector<std::string> names;
    for (auto s : doc.child("workbook").child("sheets").children("sheet")) {
      names.push_back(s.attribute("name").value());
    }
    return names;
  }

  struct Cell {
    std::string value;  // the text, or the number as written in the file
    bool number = false;
    std::string format;  // number format code; "General" when none was set
    bool bold = false;
  };

  // The cells of sheet `index` (1-based), row by row. Missing cells are empty.
  std::vector<std::vector<Cell>> cells(int index) {
    pugi::xml_document doc;
    load(doc, sheet_path(index));
    std::vector<std::vector<Cell>> out;
    for (auto row : doc.child("worksheet").child("sheetData").children("row")) {
      const std::size_t r = row.attribute("r").as_uint();
      if (out.size() < r) out.resize(r);
      for (auto cell : row.children("c")) {
        const std::string ref = cell.attribute("r").value();
        std::size_t col = 0;
        for (char ch : ref) {
          if (ch < 'A' || ch > 'Z') break;
          col = col * 26 + static_cast<std::size_t>(ch - 'A' + 1);
        }
        auto& cells = out[r - 1];
        if (cells.size() < col) cells.resize(col);
        const std::string type = cell.attribute("t").value();
        const std::string value = cell.child("v").text().get();
        Cell& c = cells[col - 1];
        c.number = type.empty() || type == "n";
        c.value = type == "s"           ? shared_.at(static_cast<std::size_t>(std::stoul(value)))
                  : type == "inlineStr" ? cell.child("is").child("t").text().get()
                                        : value;
        const auto& style = styles().at(cell.attribute("s").as_uint());
        c.format = style.format;
        c.bold = style.bold;
      }
    }
    return out;
  }

  // The cells of sheet `index` (1-based) as text, row by row; numbers as
  // written in the file. Missing cells are empty strings.
  std::vector<std::vector<std::string>> rows(int index) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : cells(index)) {
      out.emplace_back();
      for (const auto& c : row) out.back().push_back(c.value);
    }
    return out;
  }

  // How many rows at the top stay in view while scrolling.
  int frozen_rows(int index) {
    pugi::xml_document doc;
    load(doc, sheet_path(index));
    const auto pane = doc.child("worksheet").child("sheetViews").child("sheetView").child("pane");
    return std::string(pane.attribute("state").value()) == "frozen"
               ? pane.attribute("ySplit").as_int()
               : 0;
  }

  // Set column widths in characters, by 0-based column; unset columns are absent.
  std::map<std::size_t, double> column_widths(int index) {
    pugi::xml_document doc;
    load(doc, sheet_path(index));
    std::map<std::size_t, double> widths;
    for (auto col : doc.child("worksheet").child("cols").children("col")) {
      for (auto c = col.attribute("min").as_uint(); c <= col.attribute("max").as_uint(); ++c) {
        widths[c - 1] = col.attribute("width").as_double();
      }
    }
    return widths;
  }

 private:
  struct Style {
    std::string format;
    bool bold = false;
  };

  static std::string sheet_path(int index) {
    return "xl/worksheets/sheet" + std::to_string(index) + ".xml";
  }

  // Cell styles by index: their number format code and whether the font is bold.
  const std::vector<Style>& styles() {
    if (!styles_.empty()) return styles_;
    // The built-in formats a writer may refer to by number alone.
    std::map<unsigned, std::string> formats{{0, "General"}, {1, "0"},           {2, "0.00"},
                                            {3, "#,##0"},   {4, "#,##0.00"},    {14, "mm-dd-yy"},
                                            {20, "h:mm"},   {22, "m/d/yy h:mm"}};
    pugi::xml_document doc;
    load(doc, "xl/styles.xml");
    const auto sheet = doc.child("styleSheet");
    for (auto f : sheet.child("numFmts").children("numFmt")) {
      formats[f.attribute("numFmtId").as_uint()] = f.attribute("formatCode").value();
    }
    std::vector<bool> bold_fonts;
    for (auto font : sheet.child("fonts").children("font"))
      bold_fonts.push_back(bool(font.child("b")));
    for (auto xf : sheet.child("cellXfs").children("xf")) {
      const auto font = xf.attribute("fontId").as_uint();
      styles_.push_back({formats[xf.attribute("numFmtId").as_uint()],
                         font < bold_fonts.size() && bold_fonts[font]});
    }
    return styles_;
  }

  std::string entry(const std::string& name) {
    zip_stat_t st;
    if (zip_stat(archive_, name.c_str(), 0, &st) != 0) throw std::runtime_error("missing " + name);
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> f(zip_fopen(archive_, name.c_str(), 0),
                                                         &zip_fclose);
    std::string data(static_cast<std::size_t>(st.size), '\0');
    if (!f || zip_fread(f.get(), data.data(), st.size) != static_cast<zip_int64_t>(st.size)) {
      throw std::runtime_error("cannot read " + name);
    }
    return data;
  }

  void load(pugi::xml_document& doc, const std::string& name) {
    const std::string xml = entry(name);
    if (!doc.load_buffer(xml.data(), xml.size())) throw std::runtime_error("bad XML in " + name);
  }

  void read_shared_strings() {
    zip_stat_t st;
    if (zip_stat(archive_, "xl/sharedStrings.xml", 0, &st) != 0) return;
    pugi::xml_document doc;
    load(doc, "xl/sharedStrings.xml");
    for (auto si : doc.child("sst").children("si")) shared_.push_back(si.child("t").text().get());
  }

  std::string bytes_;
  zip_t* archive_ = nullptr;
  std::vector<std::string> shared_;
  std::vector<Style> styles_;
};

}  // namespace quillet::test
