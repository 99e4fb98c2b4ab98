#pragma once
// Column values and rows as the store hands them out, the same on SQLite and
// PostgreSQL (ids, days, times and instants are TEXT; money and counts BIGINT;
// booleans INTEGER 0/1).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillet::store {

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

// One result row. The column names are shared by all rows of a result, so a
// row costs one allocation for its values, not one per column.
class Row {
 public:
  using Columns = std::shared_ptr<const std::vector<std::string>>;
  Row(Columns columns, std::vector<Value> values) : columns_(std::move(columns)), values_(std::move(values)) {}
  bool is_null(std::string_view column) const;
  // Throws std::logic_error for an unknown column or a NULL: a programming error.
  const std::string& str(std::string_view column) const;
  std::int64_t integer(std::string_view column) const;
  bool boolean(std::string_view column) const;  // INTEGER 0/1
  double real(std::string_view column) const;
  std::optional<std::string> opt_str(std::string_view column) const;
  std::optional<std::int64_t> opt_integer(std::string_view column) const;

 private:
  const Value& at(std::string_view column) const;
  Columns columns_;
  std::vector<Value> values_;
};

// Named parameters for ":name" placeholders.
class Params {
 public:
  Params() = default;
  Params(std::initializer_list<std::pair<std::string, Value>> init);
  Params& add(std::string name, Value v);
  const std::vector<std::pair<std::string, Value>>& items() const { return items_; }

 private:
  std::vector<std::pair<std::string, Value>> items_;
};

// Helpers for optional values.
Value opt(const std::optional<std::string>& v);
Value opt(const std::optional<std::int64_t>& v);

}  // namespace quillet::store
