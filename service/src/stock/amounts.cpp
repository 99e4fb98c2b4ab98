/*
 * Reads numeric JSON fields into fixed-point integers: quantities in thousandths, money in cents.
 * optional_number checks type and finiteness; scaled rejects negatives, rounds and caps at the
 * given maximum; units and euros convert back to doubles for output.
 */
#include "stock/amounts.hpp"

#include <cmath>
#include <string>

#include "http/input.hpp"

namespace quillet::stock {
namespace {

std::optional<double> optional_number(const nlohmann::json& body, std::string_view field) {
  const auto it = body.find(std::string(field));
  // An absent field and an explicit null both count as not given.
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_number())
    http::invalid(field, "Feld „" + std::string(field) + "“ muss eine Zahl sein.");
  const double value = it->get<double>();
  // Non-finite numbers get the same message as non-numbers.
  if (!std::isfinite(value))
    http::invalid(field, "Feld „" + std::string(field) + "“ muss eine Zahl sein.");
  return value;
}

std::int64_t scaled(double value, double factor, std::int64_t max, std::string_view field) {
  if (value < 0) http::invalid(field, "Feld „" + std::string(field) + "“ darf nicht negativ sein.");
  // std::round rounds halves away from zero: 0.3333 units gives 333 milli, 4.999 euros gives 500
  // cents.
  const double rounded = std::round(value * factor);
  if (rounded > static_cast<double>(max))
    http::invalid(field, "Feld „" + std::string(field) + "“ ist zu groß.");
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::optional<std::int64_t> optional_milli(const nlohmann::json& body, std::string_view field) {
  const auto value = optional_number(body, field);
  if (!value) return std::nullopt;
  return scaled(*value, 1000.0, kMaxMilli, field);
}

std::int64_t required_milli(const nlohmann::json& body, std::string_view field) {
  const auto value = optional_milli(body, field);
  // A missing or null field is reported as absent.
  if (!value) http::invalid(field, "Feld „" + std::string(field) + "“ fehlt.");
  return *value;
}

std::optional<std::int64_t> optional_cents(const nlohmann::json& body, std::string_view field) {
  const auto value = optional_number(body, field);
  if (!value) return std::nullopt;
  return scaled(*value, 100.0, kMaxCents, field);
}

// Inverse of the milli scaling: 1500 milli is 1.5 units.
double units(std::int64_t milli) {
  return static_cast<double>(milli) / 1000.0;
}
double euros(std::int64_t cents) {
  return static_cast<double>(cents) / 100.0;
}

}  // namespace quillet::stock
