/*
 * Pure stock rules with no database access. kTypes pairs each movement type key with its German
 * label and serves both validation and display.
 */
#include "stock/stock_rules.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace quillet::stock {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTypes{{
    {"delivery", "Wareneingang"},
    {"manual_adjustment", "Manuelle Anpassung"},
    {"quick_add_commit", "Schnellerfassung"},
    {"pos_sale", "POS-Verkauf"},
    {"item_deleted", "Artikel gelöscht"},
    {"item_created", "Ersterfassung"},
    {"recheck_count", "Nachzählung"},
    {"whatsapp_count", "WhatsApp-Zählung"},
    {"schwund", "Schwundbuch"},
}};

}  // namespace

const char* stock_status(std::int64_t stock_milli, std::int64_t min_milli) {
  // Checked first, so zero or negative stock is out even with a minimum of 0.
  if (stock_milli <= 0) return "out";
  // With minimum 4000, stock 2000 is critical and 2001 is low.
  if (stock_milli * 2 <= min_milli) return "critical";
  if (stock_milli < min_milli) return "low";
  return "ok";
}

// The reason text must match exactly, including case.
std::optional<std::string> adjustment_type(std::string_view reason) {
  if (reason == "Lieferung eingetragen") return "delivery";
  if (reason == "Inventur") return "recheck_count";
  if (reason == "Schwund") return "schwund";
  if (reason == "Verbrauch korrigiert" || reason == "Sonstiges" || reason == "Schnellanpassung")
    return "manual_adjustment";
  return std::nullopt;
}

std::int64_t recommended_order_milli(std::int64_t stock_milli, std::int64_t min_milli) {
  // Stock 3000, minimum 2000: 2×2000−3000 = 1000, raised to the minimum 2000. A minimum of 0 with
  // any stock of 0 or more gives 0.
  return std::max<std::int64_t>({2 * min_milli - stock_milli, min_milli, 0});
}

bool is_movement_type(std::string_view type) {
  return std::any_of(kTypes.begin(), kTypes.end(), [&](const auto& t) { return t.first == type; });
}

std::string movement_label(std::string_view type) {
  for (const auto& [key, label] : kTypes)
    if (key == type) return std::string(label);
  return std::string(type);
}

}  // namespace quillet::stock
