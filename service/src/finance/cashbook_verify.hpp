#pragma once
// The check of a venue's whole cash book: numbering, chain, balances, and
// the head row against the last entry (a removed last entry shows there).
#include "finance/cashbook_chain.hpp"
#include "http/route_table.hpp"
#include "store/database.hpp"

namespace quillet::finance {

ChainCheck verify_cashbook(store::VenueDb& db);

// GET /kassenbuch/verify
http::Response verify(http::Context& ctx);

}  // namespace quillet::finance
