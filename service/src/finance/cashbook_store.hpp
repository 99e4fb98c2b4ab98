#pragma once
// The cash book in the store. Entries are only ever appended, never changed
// or deleted: a void or a correction is a new entry that names the one it
// reverses. Appends of one venue queue on the venue's head row, so numbers
// stay gapless and the chain linear under parallel appends on both databases.
#include <optional>
#include <string>
#include <vector>

#include "finance/cashbook_chain.hpp"
#include "store/database.hpp"

namespace quillet::finance {

struct NewCashEntry {
  std::string business_date;
  std::string entry_type;
  std::string description;
  std::int64_t bar_cents = 0;
  std::int64_t ec_cents = 0;
  std::int64_t kreditkarte_cents = 0;
  std::int64_t auf_rechnung_cents = 0;
  std::int64_t gutschein_cents = 0;
  std::int64_t ausgaben_cents = 0;
  std::optional<std::string> reverses_entry_id;
  std::vector<std::string> settlement_ids;
  std::optional<std::string> kassenschnitt_id;
  // When it was finalised; now unless given (the demo writes a past book).
  std::optional<std::string> finalized_at;
};

// Who wrote (and so finalised) an entry.
struct Finaliser {
  std::string staff_id;
  std::string name;
};

// Appends inside the caller's transaction, or its own.
CashEntry append_entry(store::VenueDb& db, const NewCashEntry& e, const Finaliser& by);

struct CashBalance {
  std::int64_t balance_cents = 0;
  std::optional<std::int64_t> last_entry_number;
  std::optional<std::string> last_entry_date;
};
CashBalance cash_balance(store::VenueDb& db);

std::optional<CashEntry> find_entry(store::VenueDb& db, const std::string& id);
// Entries with first <= business_date <= last, by number.
std::vector<CashEntry> entries_between(store::VenueDb& db, const std::string& first,
                                       const std::string& last);
std::vector<CashEntry> all_entries(store::VenueDb& db);
// The voids and corrections that name entry `id`, by number.
std::vector<CashEntry> entries_reversing(store::VenueDb& db, const std::string& id);

}  // namespace quillet::finance
