#pragma once
// Stock quantities are kept as thousandths of the article's unit and prices
// as cents; the answers carry plain numbers and decimal euros. Reading an
// input refuses what is not a number in range with a 422 naming the field.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace quillet::stock {

// Up to a million units of one article, and 100,000 € for one unit.
inline constexpr std::int64_t kMaxMilli = 1'000'000'000;
inline constexpr std::int64_t kMaxCents = 10'000'000;

std::optional<std::int64_t> optional_milli(const nlohmann::json& body, std::string_view field);
std::int64_t required_milli(const nlohmann::json& body, std::string_view field);
// Euros with cents; negative amounts are refused.
std::optional<std::int64_t> optional_cents(const nlohmann::json& body, std::string_view field);

double units(std::int64_t milli);
double euros(std::int64_t cents);

}  // namespace quillet::stock
