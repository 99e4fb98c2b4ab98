#pragma once
// Writing a purchase: a cash purchase also writes its expense into the cash
// book, in the caller's transaction or its own.
#include <optional>
#include <string>

#include "finance/cashbook_store.hpp"

namespace quillet::finance {

struct NewPurchase {
  std::string business_date;
  std::string created_at;
  std::string description;
  std::int64_t amount_cents = 0;
  std::string payment_method;  // cash, card
  std::string category;
  std::optional<std::string> receipt_image_id;
};

// The new purchase's id.
std::string record_purchase(store::VenueDb& db, const NewPurchase& p, const Finaliser& by);

}  // namespace quillet::finance
