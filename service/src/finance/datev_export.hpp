#pragma once
// The cash book's DATEV text ("Buchungsstapel", format EXTF 700, category
// 21, format version 13), one booking line per cash movement.
//
// Encoding UTF-8 (the interface saves it with a byte-order mark, which DATEV
// reads as UTF-8; it keeps umlauts in booking texts intact). Lines end with
// CR LF, fields are separated by ";", texts are in double quotes with inner
// quotes doubled, amounts use a decimal comma without thousands separators.
//
// Line 1, the format header. Filled: "EXTF", 700, 21, "Buchungsstapel", 13,
// created at (yyyyMMddHHmmssfff), origin "RE", exported by "Quillet",
// start of the fiscal year (1 January of the first day's year), account
// length 4, date from, date to, description "Kassenbuch", booking type 1
// (financial accounting), accounting purpose 0, fixation 1 (entries of the
// cash book are final), currency "EUR", chart of accounts "03" (SKR03).
// Left empty: imported at, imported by, adviser number and client number
// (the venue's numbers at its tax adviser, which the service does not keep
// yet: the adviser enters them on import), dictation code, the reserved
// fields, derivative chart, batch id, industry solution, application info.
//
// Line 2, the column names; then one line per entry with a cash movement.
// Filled: Umsatz (ohne Soll/Haben-Kz), Soll/Haben-Kennzeichen ("S": money
// into the till, "H": out of it), WKZ Umsatz "EUR", Konto 1000 (Kasse),
// Gegenkonto (8400 revenue 19 % for day closings and their voids and
// corrections, 3980 goods for expenses, 1360 money in transit for deposits
// into the till and takings carried to the bank),
// Belegdatum (ddMM of the business day), Belegfeld 1 (the entry number),
// Buchungstext (at most 60 characters). Left empty: Kurs, Basis-Umsatz, WKZ
// Basis-Umsatz, BU-Schlüssel (the accounts carry their tax automatically),
// Belegfeld 2, Skonto.
#include <string>
#include <vector>

#include "finance/cashbook_chain.hpp"

namespace quillet::finance {

struct DatevRange {
  std::string first;          // yyyy-MM-dd
  std::string last;           // yyyy-MM-dd
  std::string created_at;     // instant "yyyy-MM-ddTHH:MM:SSZ"
};

std::string datev_cashbook_text(const DatevRange& range, const std::vector<CashEntry>& entries);

}  // namespace quillet::finance
