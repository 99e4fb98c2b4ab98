/*
 * Renders cash entries as JSON with every amount in integer cents, and converts cents into a euro
 * double for the revenue figures.
 */
#include "finance/cashbook_json.hpp"

#include "http/json_value.hpp"

namespace quillet::finance {

// 1234 gives 12.34; a double cannot hold every cent value exactly, so callers also send the exact
// cents.
double euros(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }

nlohmann::json entry_json(const CashEntry& e) {
  return {{"id", e.id},
          {"entry_number", e.entry_number},
          {"business_date", e.business_date},
          {"entry_type", e.entry_type},
          {"is_storno", e.entry_type == "storno"},
          {"description", e.description},
          {"einnahmen_gesamt_cents", e.income_cents()},
          {"einnahmen_bar_cents", e.bar_cents},
          {"einnahmen_ec_cents", e.ec_cents},
          {"einnahmen_kreditkarte_cents", e.kreditkarte_cents},
          {"einnahmen_auf_rechnung_cents", e.auf_rechnung_cents},
          {"einnahmen_gutschein_cents", e.gutschein_cents},
          {"ausgaben_cents", e.ausgaben_cents},
          {"kassenbestand_nachher_cents", e.balance_after_cents},
          {"reverses_entry_id", http::or_null(e.reverses_entry_id)},
          {"settlement_ids", e.settlement_ids},
          {"kassenschnitt_id", http::or_null(e.kassenschnitt_id)},
          {"is_finalized", true},
          {"finalized_at", e.finalized_at},
          {"finalized_by", e.finalized_by},
          {"finalized_by_name", e.finalized_by_name},
          {"prev_hash", e.prev_hash},
          {"entry_hash", e.entry_hash}};
}

}  // namespace quillet::finance
