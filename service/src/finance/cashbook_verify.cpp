/*
 * Checks the venue's whole chain, then compares the count of valid entries with the numbers the
 * head has given out. The verify route returns the result as JSON.
 */
#include "finance/cashbook_verify.hpp"

#include "finance/cashbook_store.hpp"
#include "http/json_value.hpp"

namespace quillet::finance {

ChainCheck verify_cashbook(store::VenueDb& db) {
  auto check = check_chain(all_entries(db));
  // A broken chain is returned as it is; the head is compared only when every entry checked out.
  if (!check.ok) return check;
  const auto head =
      db.query_one("SELECT last_number, last_hash FROM cashbook_heads WHERE venue_id = :venue_id");
  const auto last_number = head ? head->integer("last_number") : 0;
  // This catches a removed last entry, which the chain alone cannot show: if entries 1 to 4 are
  // intact and the head says 5, entry 5 is reported missing.
  if (last_number != check.entries) {
    check.ok = false;
    check.first_broken_number = check.entries + 1;
    check.problem = "Eintrag " + std::to_string(check.entries + 1) + ": fehlt (vergeben wurden " +
                    std::to_string(last_number) + " Nummern)";
  }
  return check;
}

http::Response verify(http::Context& ctx) {
  const auto c = verify_cashbook(ctx.db);
  return http::Response::json({{"ok", c.ok},
                               {"entries", c.entries},
                               {"kassenbestand_cents", c.balance_cents},
                               {"first_broken_entry_number", http::or_null(c.first_broken_number)},
                               {"problem", c.ok ? nlohmann::json(nullptr) : nlohmann::json(c.problem)}});
}

}  // namespace quillet::finance
