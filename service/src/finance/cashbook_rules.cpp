/*
 * Builds what a void or a correction writes. referring_to names the original and copies its
 * business day, settlements and kassenschnitt; with_amounts then fills in the six amounts. A void
 * negates the current amounts, and a correction adds wanted minus current. The original plus all
 * its reversals therefore sum to zero after a void and to the wanted amounts after a correction.
 */
#include "finance/cashbook_rules.hpp"

namespace quillet::finance {

namespace {

NewCashEntry with_amounts(NewCashEntry n, const Amounts& a) {
  n.bar_cents = a.bar_cents;
  n.ec_cents = a.ec_cents;
  n.kreditkarte_cents = a.kreditkarte_cents;
  n.auf_rechnung_cents = a.auf_rechnung_cents;
  n.gutschein_cents = a.gutschein_cents;
  n.ausgaben_cents = a.ausgaben_cents;
  return n;
}

// Both callers pass −1, to negate the current amounts.
Amounts scaled(const Amounts& a, int by) {
  return {a.bar_cents * by,       a.ec_cents * by,        a.kreditkarte_cents * by,
          a.auf_rechnung_cents * by, a.gutschein_cents * by, a.ausgaben_cents * by};
}

NewCashEntry referring_to(const CashEntry& original, const char* type, std::string text) {
  NewCashEntry n;
  // A reversal keeps the original's business day, so revenue_daily counts it on that day and not
  // on the day it was written.
  n.business_date = original.business_date;
  n.entry_type = type;
  n.description = std::move(text);
  n.reverses_entry_id = original.id;
  // The reversal carries the same settlement and kassenschnitt ids, so both entries show the same
  // links.
  n.settlement_ids = original.settlement_ids;
  n.kassenschnitt_id = original.kassenschnitt_id;
  return n;
}

}  // namespace

Amounts amounts_of(const CashEntry& e) {
  return {e.bar_cents, e.ec_cents, e.kreditkarte_cents, e.auf_rechnung_cents, e.gutschein_cents,
          e.ausgaben_cents};
}

Amounts plus(const Amounts& a, const Amounts& b) {
  return {a.bar_cents + b.bar_cents,
          a.ec_cents + b.ec_cents,
          a.kreditkarte_cents + b.kreditkarte_cents,
          a.auf_rechnung_cents + b.auf_rechnung_cents,
          a.gutschein_cents + b.gutschein_cents,
          a.ausgaben_cents + b.ausgaben_cents};
}

NewCashEntry void_of(const CashEntry& original, const Amounts& now, const std::string& reason) {
  return with_amounts(referring_to(original, "storno",
                                   "Storno zu Nr. " + std::to_string(original.entry_number) + ": " + reason),
                      scaled(now, -1));
}

NewCashEntry correction_of(const CashEntry& original, const Amounts& now, const Amounts& wanted,
                           const std::string& reason) {
  // For example, current ec 3000 and wanted ec 2500 give 2500 + (−3000) = −500, and 3000 − 500
  // leaves 2500.
  return with_amounts(
      referring_to(original, "korrektur",
                   "Korrektur zu Nr. " + std::to_string(original.entry_number) + ": " + reason),
      plus(wanted, scaled(now, -1)));
}

}  // namespace quillet::finance
