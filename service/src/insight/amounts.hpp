#pragma once
// Amounts are kept in cents; the overview's answers carry euros with cents.
#include <cmath>
#include <cstdint>

namespace quillet::insight {

inline double money(double euros) {
  return std::round(euros * 100.0) / 100.0;
}
inline double euros(std::int64_t cents) {
  return static_cast<double>(cents) / 100.0;
}

}  // namespace quillet::insight
