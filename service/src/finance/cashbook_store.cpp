/*
 * Stores cash entries in cashbook_entries and keeps one cashbook_heads row per venue with the last
 * number, the last hash and the balance. append_entry creates the head if it is missing and bumps
 * its number. It reads the head back and builds the entry from the head's number, hash and
 * balance, hashes it, inserts it and writes the new hash and balance to the head. The readers
 * share one column list and convert rows through entry_of. Settlement ids are kept as one
 * comma-joined text.
 */
#include "finance/cashbook_store.hpp"

namespace quillet::finance {

namespace {

// The trailing space lets each reader append its WHERE clause directly.
constexpr const char* kEntryColumns =
    "SELECT id, entry_number, business_date, entry_type, description, einnahmen_bar_cents, "
    "einnahmen_ec_cents, einnahmen_kreditkarte_cents, einnahmen_auf_rechnung_cents, "
    "einnahmen_gutschein_cents, ausgaben_cents, kassenbestand_nachher_cents, reverses_entry_id, "
    "settlement_ids, kassenschnitt_id, finalized_at, finalized_by, finalized_by_name, prev_hash, "
    "entry_hash FROM cashbook_entries ";

// {"a","b"} gives "a,b" and an empty list gives "".
std::string join_ids(const std::vector<std::string>& ids) {
  std::string out;
  for (const auto& id : ids) out += (out.empty() ? "" : ",") + id;
  return out;
}

// Splits the comma-joined text back into ids; empty text gives an empty vector, so an entry
// without settlements reads back as written and hashes the same.
std::vector<std::string> split_ids(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

CashEntry entry_of(const store::Row& r) {
  CashEntry e;
  e.id = r.str("id");
  e.entry_number = r.integer("entry_number");
  e.business_date = r.str("business_date");
  e.entry_type = r.str("entry_type");
  e.description = r.str("description");
  e.bar_cents = r.integer("einnahmen_bar_cents");
  e.ec_cents = r.integer("einnahmen_ec_cents");
  e.kreditkarte_cents = r.integer("einnahmen_kreditkarte_cents");
  e.auf_rechnung_cents = r.integer("einnahmen_auf_rechnung_cents");
  e.gutschein_cents = r.integer("einnahmen_gutschein_cents");
  e.ausgaben_cents = r.integer("ausgaben_cents");
  e.balance_after_cents = r.integer("kassenbestand_nachher_cents");
  e.reverses_entry_id = r.opt_str("reverses_entry_id");
  e.settlement_ids = split_ids(r.str("settlement_ids"));
  e.kassenschnitt_id = r.opt_str("kassenschnitt_id");
  e.finalized_at = r.str("finalized_at");
  e.finalized_by = r.str("finalized_by");
  e.finalized_by_name = r.str("finalized_by_name");
  e.prev_hash = r.str("prev_hash");
  e.entry_hash = r.str("entry_hash");
  return e;
}

std::vector<CashEntry> entries_of(const std::vector<store::Row>& rows) {
  std::vector<CashEntry> out;
  out.reserve(rows.size());
  for (const auto& r : rows) out.push_back(entry_of(r));
  return out;
}

}  // namespace

CashEntry append_entry(store::VenueDb& db, const NewCashEntry& n, const Finaliser& by) {
  CashEntry e;
  db.transaction([&] {
    // Only the venue's first append creates the head, with number 0, the genesis hash and balance
    // 0; later appends leave it as it is.
    db.exec(
        "INSERT INTO cashbook_heads (venue_id, last_number, last_hash, balance_cents) "
        "VALUES (:venue_id, 0, :genesis, 0) ON CONFLICT (venue_id) DO NOTHING",
        {{"genesis", kGenesisHash}});
    // The update takes the head's row lock first: a parallel append waits here
    // and then reads the number and hash this one leaves.
    db.exec("UPDATE cashbook_heads SET last_number = last_number + 1 WHERE venue_id = :venue_id");
    // The head is read after the update, so last_number is already this entry's number: a head at
    // 4 becomes 5, and the entry is number 5.
    const auto head = db.query_one(
        "SELECT last_number, last_hash, balance_cents FROM cashbook_heads WHERE venue_id = :venue_id");
    e.id = store::new_id();
    e.entry_number = head->integer("last_number");
    e.business_date = n.business_date;
    e.entry_type = n.entry_type;
    e.description = n.description;
    e.bar_cents = n.bar_cents;
    e.ec_cents = n.ec_cents;
    e.kreditkarte_cents = n.kreditkarte_cents;
    e.auf_rechnung_cents = n.auf_rechnung_cents;
    e.gutschein_cents = n.gutschein_cents;
    e.ausgaben_cents = n.ausgaben_cents;
    // Only bar minus ausgaben moves the balance: a head balance of 10000, bar 3000 and ausgaben
    // 500 give 12500.
    e.balance_after_cents = head->integer("balance_cents") + e.cash_delta_cents();
    e.reverses_entry_id = n.reverses_entry_id;
    e.settlement_ids = n.settlement_ids;
    e.kassenschnitt_id = n.kassenschnitt_id;
    // finalized_at is set before hashing because the hash covers it.
    e.finalized_at = n.finalized_at.value_or(store::now_instant());
    e.finalized_by = by.staff_id;
    e.finalized_by_name = by.name;
    e.prev_hash = head->str("last_hash");
    // The hash is taken once every field, prev_hash included, is set; any later change to e would
    // no longer match the stored hash.
    e.entry_hash = entry_hash(e);
    db.exec(
        "INSERT INTO cashbook_entries (id, venue_id, entry_number, business_date, entry_type, "
        "description, einnahmen_bar_cents, einnahmen_ec_cents, einnahmen_kreditkarte_cents, "
        "einnahmen_auf_rechnung_cents, einnahmen_gutschein_cents, ausgaben_cents, "
        "kassenbestand_nachher_cents, reverses_entry_id, settlement_ids, kassenschnitt_id, "
        "finalized_at, finalized_by, finalized_by_name, prev_hash, entry_hash) VALUES (:id, "
        ":venue_id, :number, :day, :type, :description, :bar, :ec, :kk, :ar, :gs, :aus, :balance, "
        ":reverses, :settlements, :kassenschnitt, :at, :by, :by_name, :prev, :hash)",
        {{"id", e.id},
         {"number", e.entry_number},
         {"day", e.business_date},
         {"type", e.entry_type},
         {"description", e.description},
         {"bar", e.bar_cents},
         {"ec", e.ec_cents},
         {"kk", e.kreditkarte_cents},
         {"ar", e.auf_rechnung_cents},
         {"gs", e.gutschein_cents},
         {"aus", e.ausgaben_cents},
         {"balance", e.balance_after_cents},
         {"reverses", store::opt(e.reverses_entry_id)},
         {"settlements", join_ids(e.settlement_ids)},
         {"kassenschnitt", store::opt(e.kassenschnitt_id)},
         {"at", e.finalized_at},
         {"by", e.finalized_by},
         {"by_name", e.finalized_by_name},
         {"prev", e.prev_hash},
         {"hash", e.entry_hash}});
    // The head keeps the last hash and balance, so the next append reads them here instead of
    // scanning the entries.
    db.exec(
        "UPDATE cashbook_heads SET last_hash = :hash, balance_cents = :balance WHERE venue_id = :venue_id",
        {{"hash", e.entry_hash}, {"balance", e.balance_after_cents}});
  });
  return e;
}

CashBalance cash_balance(store::VenueDb& db) {
  CashBalance b;
  const auto head = db.query_one(
      "SELECT last_number, balance_cents FROM cashbook_heads WHERE venue_id = :venue_id");
  // With no head, or a head that has not yet given out a number, the balance is 0 and both
  // optional fields stay empty.
  if (!head || head->integer("last_number") == 0) return b;
  b.balance_cents = head->integer("balance_cents");
  b.last_entry_number = head->integer("last_number");
  // The date of the last entry is looked up by number; if no such row exists, the date stays
  // empty.
  if (auto last = db.query_one(
          "SELECT business_date FROM cashbook_entries WHERE venue_id = :venue_id AND entry_number = :n",
          {{"n", *b.last_entry_number}}))
    b.last_entry_date = last->str("business_date");
  return b;
}

// Gives nullopt for an unknown id and for an id of another venue's entry.
std::optional<CashEntry> find_entry(store::VenueDb& db, const std::string& id) {
  auto r = db.query_one(std::string(kEntryColumns) + "WHERE venue_id = :venue_id AND id = :id",
                        {{"id", id}});
  if (!r) return std::nullopt;
  return entry_of(*r);
}

std::vector<CashEntry> entries_between(store::VenueDb& db, const std::string& first,
                                       const std::string& last) {
  // business_date is compared as text, which follows date order for yyyy-MM-dd values.
  return entries_of(db.query(std::string(kEntryColumns) +
                                 "WHERE venue_id = :venue_id AND business_date >= :first AND "
                                 "business_date <= :last ORDER BY entry_number",
                             {{"first", first}, {"last", last}}));
}

// Ordered by number, the order check_chain expects.
std::vector<CashEntry> all_entries(store::VenueDb& db) {
  return entries_of(
      db.query(std::string(kEntryColumns) + "WHERE venue_id = :venue_id ORDER BY entry_number"));
}

std::vector<CashEntry> entries_reversing(store::VenueDb& db, const std::string& id) {
  return entries_of(db.query(std::string(kEntryColumns) +
                                 "WHERE venue_id = :venue_id AND reverses_entry_id = :id "
                                 "ORDER BY entry_number",
                             {{"id", id}}));
}

}  // namespace quillet::finance
