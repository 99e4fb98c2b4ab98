/*
 * Hashes cash-book entries and checks a stored sequence of them. entry_hash writes every field,
 * prefixed with the previous entry's hash, as length-prefixed text and takes its SHA-256 through
 * libsodium as hex. check_chain walks the entries in number order and keeps the running count, the
 * balance and the previous hash. It stops at the first entry whose number, link, hash or balance
 * does not fit.
 */
#include "finance/cashbook_chain.hpp"

#include <sodium.h>

namespace quillet::finance {

// 64 '0' characters, the same length as a hex SHA-256, stand in as the first entry's prev_hash.
const std::string kGenesisHash(64, '0');

std::string sha256_hex(const std::string& bytes) {
  unsigned char hash[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  char hex[2 * crypto_hash_sha256_BYTES + 1];
  // hex has room for the terminating NUL that sodium_bin2hex writes, so it converts straight into
  // the returned string.
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return hex;
}

namespace {

// Each field as its length and bytes: no choice of text can make two
// different entries hash alike by moving a separator.
void put_field(std::string& out, const std::string& s) {
  // For example, "ab" is written as "2:ab|" and an empty text as "0:|".
  out += std::to_string(s.size());
  out += ':';
  out += s;
  out += '|';
}

void put_field(std::string& out, std::int64_t v) { put_field(out, std::to_string(v)); }

}  // namespace

std::string entry_hash(const CashEntry& e) {
  // The leading tag and the field order are part of every hash, so changing either stops every
  // stored entry from verifying.
  std::string text = "quillet-cashbook-v1|";
  put_field(text, e.prev_hash);
  put_field(text, e.id);
  put_field(text, e.entry_number);
  put_field(text, e.business_date);
  put_field(text, e.entry_type);
  put_field(text, e.description);
  for (auto v : {e.bar_cents, e.ec_cents, e.kreditkarte_cents, e.auf_rechnung_cents,
                 e.gutschein_cents, e.ausgaben_cents, e.balance_after_cents})
    put_field(text, v);
  // An absent reverses_entry_id or kassenschnitt_id is written as "-".
  put_field(text, e.reverses_entry_id.value_or("-"));
  // The count goes before the ids, so the list's length is fixed within the hashed text.
  put_field(text, std::int64_t(e.settlement_ids.size()));
  for (const auto& s : e.settlement_ids) put_field(text, s);
  put_field(text, e.kassenschnitt_id.value_or("-"));
  put_field(text, e.finalized_at);
  put_field(text, e.finalized_by);
  put_field(text, e.finalized_by_name);
  return sha256_hex(text);
}

ChainCheck check_chain(const std::vector<CashEntry>& entries) {
  ChainCheck c;
  std::string prev = kGenesisHash;
  for (const auto& e : entries) {
    const auto broken = [&](std::string why) {
      c.ok = false;
      c.first_broken_number = e.entry_number;
      c.problem = "Eintrag " + std::to_string(e.entry_number) + ": " + std::move(why);
    };
    // c.entries counts the entries that passed so far, so the nth entry must carry number n and
    // the first must be 1.
    if (e.entry_number != c.entries + 1) {
      broken("erwartet wurde Nummer " + std::to_string(c.entries + 1) + " (Lücke oder Doppelung)");
      return c;
    }
    if (e.prev_hash != prev) {
      broken("der Verweis auf den Vorgänger stimmt nicht (Vorgänger geändert oder entfernt)");
      return c;
    }
    if (entry_hash(e) != e.entry_hash) {
      broken("der Inhalt passt nicht zu seinem Hash (nachträglich geändert)");
      return c;
    }
    // The balance starts at 0: with a running balance of 5000, bar 2000 and ausgaben 500, the
    // entry must store 6500.
    if (c.balance_cents + e.cash_delta_cents() != e.balance_after_cents) {
      broken("der Kassenbestand danach passt nicht zur Summe der Einträge");
      return c;
    }
    c.balance_cents = e.balance_after_cents;
    prev = e.entry_hash;
    ++c.entries;
  }
  return c;
}

}  // namespace quillet::finance
