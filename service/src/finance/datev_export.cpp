/*
 * Turns cash-book entries into DATEV booking-batch text: a header line built from the range, the
 * column names, then one line per entry whose cash delta is not zero. The sign of the delta picks
 * "S" or "H", and the amount is written unsigned.
 */
#include "finance/datev_export.hpp"

#include <cstdlib>

namespace quillet::finance {

namespace {

const char* const kColumns =
    "Umsatz (ohne Soll/Haben-Kz);Soll/Haben-Kennzeichen;WKZ Umsatz;Kurs;Basis-Umsatz;"
    "WKZ Basis-Umsatz;Konto;Gegenkonto (ohne BU-Schlüssel);BU-Schlüssel;Belegdatum;"
    "Belegfeld 1;Belegfeld 2;Skonto;Buchungstext";

// Keeps only ASCII digits, so "yyyy-MM-ddTHH:MM:SSZ" shrinks to 14 digits, which the header pads
// with "000" to its 17-digit form.
std::string digits(const std::string& day) {
  std::string out;
  for (char c : day)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

// A text field: quoted, inner quotes doubled, line breaks and semicolons
// (which the preview would split at) replaced, cut to `max` characters.
std::string text_field(const std::string& s, std::size_t max) {
  std::string out = "\"";
  std::size_t chars = 0;
  for (const char c : s) {
    // UTF-8 continuation bytes start with bits 10, so only lead bytes are counted and the cut
    // falls before character max+1, never inside one.
    const bool starts_character = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (starts_character && ++chars > max) break;
    if (c == '"') out += "\"\"";
    else if (c == '\r' || c == '\n' || c == ';') out += ' ';
    else out += c;
  }
  return out + "\"";
}

// The sign is dropped here and carried by the S/H flag; 1250 gives "12,50" and 5 gives "0,05"
// through the zero padding of the remainder.
std::string amount(std::int64_t cents) {
  const auto abs = std::llabs(cents);
  const auto rest = abs % 100;
  return std::to_string(abs / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

const char* contra_account(const CashEntry& e) {
  if (e.entry_type == "ausgabe") return "3980";
  if (e.entry_type == "einlage" || e.entry_type == "geldtransit") return "1360";
  return "8400";
}

}  // namespace

std::string datev_cashbook_text(const DatevRange& range, const std::vector<CashEntry>& entries) {
  const auto created = digits(range.created_at) + "000";
  const auto first = digits(range.first), last = digits(range.last);
  std::string out = "\"EXTF\";700;21;\"Buchungsstapel\";13;" + created + ";;\"RE\";\"Quillet\";;;;" +
                    first.substr(0, 4) + "0101;4;" + first + ";" + last +
                    ";\"Kassenbuch\";;1;0;1;\"EUR\";;;;;\"03\";;;;\r\n";
  out += kColumns;
  out += "\r\n";
  for (const auto& e : entries) {
    const auto delta = e.cash_delta_cents();
    if (delta == 0) continue;
    const auto day = digits(e.business_date);
    // business_date must yield at least eight digits, or substr throws std::out_of_range; from
    // yyyyMMdd it takes dd, then MM.
    out += amount(delta) + ";" + (delta > 0 ? "\"S\"" : "\"H\"") + ";\"EUR\";;;;1000;" +
           contra_account(e) + ";;" + day.substr(6, 2) + day.substr(4, 2) + ";" +
           text_field(std::to_string(e.entry_number), 36) + ";;;" + text_field(e.description, 60) +
           "\r\n";
  }
  return out;
}

}  // namespace quillet::finance
