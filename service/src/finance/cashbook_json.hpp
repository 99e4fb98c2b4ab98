#pragma once
// Cash-book records as the interface reads them: cents as integers, the
// few euro figures converted here and nowhere else.
#include <nlohmann/json.hpp>

#include "finance/cashbook_chain.hpp"

namespace quillet::finance {

nlohmann::json entry_json(const CashEntry& e);
// 1234 → 12.34
double euros(std::int64_t cents);

}  // namespace quillet::finance
