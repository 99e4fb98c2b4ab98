#pragma once
// The pure rules of the stock: an article's status from its quantities and
// minimum, the movement type an adjustment reason books, the reorder amount.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::stock {

// From the whole stock (bar + storage) against the minimum:
//   out       nothing left (stock 0), whatever the minimum;
//   critical  at most half the minimum left;
//   low       below the minimum;
//   ok        at or above the minimum (a minimum of 0 is always met).
const char* stock_status(std::int64_t stock_milli, std::int64_t min_milli);

// The movement type of an adjustment reason; nothing for an unknown reason.
// "Lieferung eingetragen" is a delivery, "Inventur" a recount, "Schwund" the
// shrinkage book, every other reason a manual adjustment.
std::optional<std::string> adjustment_type(std::string_view reason);

// The amount to order: max(2 × minimum − stock, minimum), never below 0.
std::int64_t recommended_order_milli(std::int64_t stock_milli, std::int64_t min_milli);

// The movement types, in the order the movement log offers them.
bool is_movement_type(std::string_view type);
// The German label of a movement type; the type itself when unknown.
std::string movement_label(std::string_view type);

}  // namespace quillet::stock
