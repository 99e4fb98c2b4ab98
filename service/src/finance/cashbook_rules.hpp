#pragma once
// What a void and a correction write: both are new entries that name the
// entry they reverse; the original stays as it was written.
#include "finance/cashbook_store.hpp"

namespace quillet::finance {

// The original's amounts as its corrections so far leave them.
struct Amounts {
  std::int64_t bar_cents = 0, ec_cents = 0, kreditkarte_cents = 0, auf_rechnung_cents = 0,
               gutschein_cents = 0, ausgaben_cents = 0;
};
Amounts amounts_of(const CashEntry& e);
Amounts plus(const Amounts& a, const Amounts& b);
// Every amount the original now stands for (its corrections included) with
// the opposite sign.
NewCashEntry void_of(const CashEntry& original, const Amounts& now, const std::string& reason);
// The difference that brings `now` to `wanted`, as one korrektur entry.
NewCashEntry correction_of(const CashEntry& original, const Amounts& now, const Amounts& wanted,
                           const std::string& reason);

}  // namespace quillet::finance
