#pragma once
// The cash book's hash chain, free of the store: what an entry is, the text
// its hash covers, and the check of a whole sequence of entries. Each entry's
// hash covers every stored field and its predecessor's hash, so changing,
// removing or reordering any stored entry shows at that entry or the next.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet::finance {

struct CashEntry {
  std::string id;
  std::int64_t entry_number = 0;
  std::string business_date;
  std::string entry_type;  // tagesabschluss, ausgabe, einlage, storno, korrektur
  std::string description;
  std::int64_t bar_cents = 0;
  std::int64_t ec_cents = 0;
  std::int64_t kreditkarte_cents = 0;
  std::int64_t auf_rechnung_cents = 0;
  std::int64_t gutschein_cents = 0;
  std::int64_t ausgaben_cents = 0;
  std::int64_t balance_after_cents = 0;
  std::optional<std::string> reverses_entry_id;
  std::vector<std::string> settlement_ids;
  std::optional<std::string> kassenschnitt_id;
  std::string finalized_at;
  std::string finalized_by;
  std::string finalized_by_name;
  std::string prev_hash;
  std::string entry_hash;

  std::int64_t income_cents() const {
    return bar_cents + ec_cents + kreditkarte_cents + auf_rechnung_cents + gutschein_cents;
  }
  // Only cash moves the till's balance; card and invoice takings do not.
  std::int64_t cash_delta_cents() const { return bar_cents - ausgaben_cents; }
};

// The predecessor hash of a venue's first entry.
extern const std::string kGenesisHash;

std::string sha256_hex(const std::string& bytes);
// SHA-256 over the entry's fields (all but entry_hash) and prev_hash.
std::string entry_hash(const CashEntry& e);

struct ChainCheck {
  bool ok = true;
  std::int64_t entries = 0;
  std::int64_t balance_cents = 0;
  std::optional<std::int64_t> first_broken_number;  // the entry where the check failed
  std::string problem;                              // in words, for the operator
};

// Entries in stored order (by number). Checks numbering from 1 without gaps,
// each prev_hash against the predecessor's hash, each stored hash against
// the recomputed one, and each balance against the running sum.
ChainCheck check_chain(const std::vector<CashEntry>& entries);

}  // namespace quillet::finance
