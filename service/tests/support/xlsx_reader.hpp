#pragma once
// Reads the cells of an .xlsx workbook back (libzip + pugixml), so that tests
// check what a payroll office would see rather than how the file was made.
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

  // The cells of sheet `index` (1-based) as text, row by row; numbers as
  // written in the file. Missing cells are empty strings.
  std::vector<std::vector<std::string>> rows(int index) {
    pugi::xml_document doc;
    load(doc, "xl/worksheets/sheet" + std::to_string(index) + ".xml");
    std::vector<std::vector<std::string>> out;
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
        const std::string value = cell.child("v").text().get();
        cells[col - 1] = std::string(cell.attribute("t").value()) == "s"
                             ? shared_.at(static_cast<std::size_t>(std::stoul(value)))
                             : value;
      }
    }
    return out;
  }

 private:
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
};

}  // namespace quillet::test
