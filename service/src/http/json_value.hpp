#pragma once
// Optional fields of an answer: the value, or JSON null when it is absent
// (the interface reads null, never a missing key).
#include <optional>

#include <nlohmann/json.hpp>

namespace quillet::http {

template <typename T>
nlohmann::json or_null(const std::optional<T>& v) {
  return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}

}  // namespace quillet::http
